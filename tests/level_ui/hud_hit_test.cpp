// A tap on the middle of a heads-up display button reaches that button, not an image inside it
// or a decoration over it.
#include <gtest/gtest.h>

#include <string>

#include "app/sim_level_loader.h"
#include "level_ui/ui_game_scene.h"
#include "platform/engine.h"
#include "platform/event_system.h"
#include "platform/ui_rect.h"

namespace {

TEST(HudHits, EachVisibleButtonTakesTheTapAtItsMiddle) {
  platform::Engine engine;
  std::string error;
  ASSERT_TRUE(skarnwell::LoadSimLevel(
      engine, std::string(SKARNWELL_TEST_DATA_DIR) + "/app/fixtures/corridor.lvl", error))
      << error;
  engine.RunFor(3);
  auto* hud = engine.FindComponent<skarnwell::UIGameScene>("UIGameScene");
  ASSERT_NE(hud, nullptr);
  int checked = 0;
  for (platform::SceneObject* button :
       {hud->uiUndoButton, hud->uiPauseButton, hud->uiSkillSelectionButton}) {
    ASSERT_NE(button, nullptr);
    if (!button->ActiveInHierarchy()) continue;
    SCOPED_TRACE(button->Name());
    const platform::Rect rect = button->GetComponent<platform::RectTransform>()->ScreenRect();
    const platform::Vector2 middle{rect.x + rect.width / 2, rect.y + rect.height / 2};
    EXPECT_EQ(engine.Events().RaycastUI(middle), button);
    ++checked;
  }
  EXPECT_GT(checked, 0) << "the level shows some of its buttons";
}

}  // namespace
