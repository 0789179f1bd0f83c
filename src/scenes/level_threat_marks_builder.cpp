#include "scenes/level_threat_marks_builder.h"

#include <string>

#include "board/threat_marks_display.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "rules/level_file.h"
#include "rules/rules_level.h"
#include "scenes/level_scene_parts.h"
#include "scenes/scene_object_kit.h"

namespace skarnwell {

namespace {

// Over the floor and the cursors, under every piece, so what stands on a marked cell still shows
// and the mark shows round it. A fire wall tile's flames fill its cell, low or burning, so its
// mark goes over them: the player must see whether a low fire will burn again.
constexpr int kThreatOrder = 2;
constexpr int kDeadlyOrder = 3;
constexpr int kOverFlamesOrder = scene_kit::kEffectsSortingOrder - 1;

platform::SceneObject& Mark(platform::SceneObject& cell, std::string name, std::string_view path,
                            int order) {
  platform::SceneObject& mark = scene_kit::HiddenChild(cell, std::move(name));
  scene_kit::Sprite(mark, path).SetSortingOrder(order);
  return mark;
}

}  // namespace

void BuildLevelThreatMarks(const LevelSceneParts& parts) {
  platform::SceneObject& object =
      parts.scene->CreateObject(std::string(ThreatMarksDisplay::kObjectName));
  auto& display = object.AddComponent<ThreatMarksDisplay>();
  display.level = rules::MakeLevel(*parts.level);
  display.gameLogic = parts.gameLogic;
  for (int index = 0; index < kBoardCells; ++index) {
    platform::SceneObject* cell = parts.cells[index];
    if (cell == nullptr) continue;
    const bool burns = display.level.Burns(static_cast<rules::Cell>(index));
    display.threatMarks[index] = &Mark(*cell, "ThreatMark", "Sprites/Board/ThreatMark",
                                       burns ? kOverFlamesOrder : kThreatOrder);
    display.deadlyMarks[index] =
        &Mark(*cell, "DeadlyMoveMark", "Sprites/Board/DeadlyMoveMark", kDeadlyOrder);
  }
}

}  // namespace skarnwell
