/*
 * Registers the title, level selection and level scenes, each with a callback that fills the
 * scene. A level's callback loads its file and builds either the level or a placeholder that logs
 * the file's errors. The selection screen gets a function that asks whether a level's file could
 * be read, and a built level is told whether its successor can be played.
 */
#include "scenes/build_list.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "rules/level_file.h"
#include "scenes/level_scene_builder.h"
#include "scenes/placeholder_scene_controller.h"
#include "screens/level_selection/level_selection_builder.h"
#include "screens/title/title_screen_builder.h"
#include "turn/game_logic.h"

namespace skarnwell {

namespace {

constexpr int kLevelCount = 50;
constexpr int kTestLevel = 0;

void AddLevelScene(platform::SceneManager& scenes, const LevelSource& levels, int levelNumber) {
  // The source and number are captured by value, so the callback does not depend on this
  // function's arguments still existing when it runs.
  scenes.AddScene(LevelSceneName(levelNumber), [levels, levelNumber](platform::Scene& scene) {
    BuildLevelSceneFrom(scene, levels, levelNumber);
  });
}

// The scene still gets an object with a controller, so a refused level is not left empty, and each
// error is logged with the file's name.
void RefuseLevel(platform::Scene& scene, const LevelFileResult& file,
                 const std::vector<LevelError>& errors) {
  scene.CreateObject("LevelLoadError").AddComponent<PlaceholderSceneController>();
  for (const LevelError& error : errors) {
    scene.GetEngine().Log().Error(error.Describe(file.fileName));
  }
}

bool Playable(const LevelFileResult& file) {
  return PlayableFaults(file).empty();
}

}  // namespace

std::string LevelSceneName(int levelNumber) {
  if (levelNumber == kTestLevel) return "Area00Level00";
  // Taking one off first keeps each tenth level in its own area: 10 gives Area1Level10 and 11
  // gives Area2Level1.
  const int area = (levelNumber - 1) / 10 + 1;
  const int position = (levelNumber - 1) % 10 + 1;
  return "Area" + std::to_string(area) + "Level" + std::to_string(position);
}

void BuildLevelSceneFrom(platform::Scene& scene, const LevelSource& levels, int levelNumber) {
  const LevelFileResult file = levels.Load(levelNumber);
  if (!file.Ok()) return RefuseLevel(scene, file, file.errors);
  BuildLevelScene(scene, file.description);
  // The test level and the last one have no next level; the one after may also be missing.
  const bool hasNext = levelNumber != kTestLevel && levelNumber < kLevelCount;
  if (auto* gameLogic = scene.FindObjectOfType<GameLogic>(true)) {
    // The file of the next level is loaded only if `hasNext` holds, so level 50 never asks for a
    // level 51.
    gameLogic->nextLevelPlayable = hasNext && Playable(levels.Load(levelNumber + 1));
  }
}

bool LevelMade(const LevelSource& levels, int levelNumber) {
  const LevelFileResult file = levels.Load(levelNumber);
  for (const LevelError& error : file.errors) {
    if (error.line == 0 && error.message.rfind("cannot read", 0) == 0) return false;
  }
  return true;
}

void RegisterBuildList(platform::SceneManager& scenes, LevelSource levels) {
  scenes.AddScene("TitleScreen", [](platform::Scene& scene) { BuildTitleScreen(scene); });
  scenes.AddScene("LevelSelectionScreen", [levels](platform::Scene& scene) {
    BuildLevelSelectionScreen(scene, [levels](int level) { return LevelMade(levels, level); });
  });
  for (int level = 1; level <= kLevelCount; ++level) AddLevelScene(scenes, levels, level);
  AddLevelScene(scenes, levels, kTestLevel);
}

}  // namespace skarnwell
