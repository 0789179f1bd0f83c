/*
 * Builds a small level from text, runs it in a real engine and checks the in-game interface
 * against it. The fixture parses the level and loads the strings; StartLevel then builds the scene
 * and waits until the hero may act, so it must come first in each test. One test reads the opening
 * display, the other clicks buttons with the input gate closed and then open, and reads the
 * engine's log to see whether the order arrived.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_manager.h"
#include "input/user_input.h"
#include "level_ui/ui_game_scene.h"
#include "platform/engine.h"
#include "platform/event_system.h"
#include "platform/localization.h"
#include "platform/ui_button.h"
#include "platform/ui_text.h"
#include "progress/save_data.h"
#include "rules/level_file.h"
#include "scenes/level_scene_builder.h"
#include "turn/game_logic.h"

namespace skarnwell {
namespace {

// One enemy to defeat, no energy: the skill button can only raise its alert.
constexpr std::string_view kLevel = R"(level 23
defeat 1
goal C04
treasure B02
hero C00 facingRight

board
A  .  .  .  .  .  .  .  .  .

B  .  .  o  .  .  .  .  .  .
         |
C  o--o--o--o--o  .  .  .  .
   |
D  o  .  .  .  .  .  .  .  .

E  .  .  .  .  .  .  .  .  .
end

enemy enemyStatic C03 facingLeft
)";

// The run state of input, audio and save data is static and outlives a test, so it is reset before
// the engine is used.
class UIGameSceneLevelTest : public ::testing::Test {
 protected:
  UIGameSceneLevelTest() {
    UserInput::ResetRunState();
    AudioManager::ResetRunState();
    SaveData::ResetRunState();
    std::vector<std::string> errors;
    engine_.Strings().LoadDirectory(SKARNWELL_DATA_DIR "/strings", errors);
    level_ = ParseLevelFile(kLevel, "hud.lvl");
  }
  // Reopens the input gate even when a test stops while it is closed, so the next test does not
  // inherit it.
  ~UIGameSceneLevelTest() override { UserInput::ResetRunState(); }

  void StartLevel() {
    ASSERT_TRUE(level_.Ok());
    // The builder reads level_ when the scene loads, so the parse has to have succeeded by then.
    engine_.Scenes().AddScene("Area3Level3", [this](platform::Scene& scene) {
      BuildLevelScene(scene, level_.description);
    });
    engine_.Scenes().LoadSceneNow("Area3Level3");
    ui_ = engine_.FindObject("UIGameScene")->GetComponent<UIGameScene>();
    logic_ = engine_.FindObject("GameLogic")->GetComponent<GameLogic>();
    // Steps the engine for at most 10 s; ui_ and logic_ point into the loaded scene.
    ASSERT_TRUE(
        engine_.RunUntil([this] { return logic_->gameState == GameStates::OnHoldState; }, 10));
  }

  platform::Button& ButtonOf(platform::SceneObject* object) {
    return *object->GetComponent<platform::Button>();
  }

  platform::Engine engine_;
  LevelFileResult level_;
  UIGameScene* ui_ = nullptr;
  GameLogic* logic_ = nullptr;
};

TEST_F(UIGameSceneLevelTest, LevelOpensWithBannerCounterMarksAndGreyedUndo) {
  StartLevel();
  auto* title = ui_->uiIntro->Child(1)->GetComponent<platform::TextLabel>();
  // Level 23 is shown as area and level within it, ten to an area: 23 = 2 * 10 + 3, the third
  // level of area 3.
  EXPECT_EQ(title->Text(), "Level 3 - 3");
  // Only the steps taken are compared; the number after the slash is left out.
  EXPECT_EQ(ui_->uiStepsCounter->Text().substr(0, 5), "00 / ");
  // One entry, for the single enemy to defeat.
  EXPECT_EQ(ui_->enemiesDefeatedVerifiers, std::vector<bool>{true});
  EXPECT_FALSE(ButtonOf(ui_->uiUndoButton).Interactable());
  EXPECT_FALSE(ButtonOf(ui_->uiCancelSkillButton).Interactable());
}

TEST_F(UIGameSceneLevelTest, ButtonsGiveTheHeroOrdersOnlyWhileTheInputGateIsOpen) {
  StartLevel();
  platform::EventSystem& events = engine_.Events();
  struct Case {
    platform::SceneObject* button;
    const char* logLine;
  };
  // Undo starts greyed, so it is enabled by hand to leave the input gate as the only thing that
  // can stop the click.
  ButtonOf(ui_->uiUndoButton).SetInteractable(true);
  for (const Case c : {Case{ui_->uiSkillSelectionButton, "NOT ENOUGH ENERGY POINTS"},
                       Case{ui_->uiUndoButton, "Undo button pressed"}}) {
    SCOPED_TRACE(c.logLine);
    // The closed half runs first because it needs the line to be absent from the log, which the
    // open half then adds.
    UserInput::userInputState = UserInputStates::userInputDisable;
    events.PointerClick(c.button);
    engine_.RunFrames(1);
    EXPECT_FALSE(engine_.Log().Contains(c.logLine));
    UserInput::ResetRunState();
    events.PointerClick(c.button);
    engine_.RunFrames(1);
    EXPECT_TRUE(engine_.Log().Contains(c.logLine));
    if (c.button == ui_->uiSkillSelectionButton) {
      // No energy: the order ends in the energy alert.
      EXPECT_TRUE(ui_->uiAlertMessage->ActiveSelf());
      EXPECT_EQ(ui_->uiAlertMessageText->Text(), "Not enough energy");
    }
  }
}

}  // namespace
}  // namespace skarnwell
