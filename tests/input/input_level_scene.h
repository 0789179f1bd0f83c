#pragma once

// The level the input tests play: the hero on C04 with a step offered on every side, cells on
// two corners (the chest on one), and two static enemies out of its reach. Built by the game's own
// level builder.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "audio/audio_manager.h"
#include "board/move_positions.h"
#include "hero/hero.h"
#include "input/user_input.h"
#include "menus/ui_general_pedestal_button.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "progress/save_data.h"
#include "rules/level_file.h"
#include "scenes/level_scene_builder.h"
#include "turn/game_logic.h"

namespace skarnwell::input_test {

inline constexpr std::string_view kCrossLevel = R"(level 0
defeat 1
goal E00
treasure B03
hero C04 facingRight
energy 3

board
A  .  .  .  .  .  .  .  .  .

B  .  .  .  o--o--o  .  .  o
            |  |  |
C  .  .  .  o--o--o  .  .  .
               |
D  .  .  .  .  o  .  .  .  o

E  o  .  .  .  .  .  .  .  .
end

enemy enemyStatic B08 facingUp
enemy enemyStatic D08 facingDown
)";

class InputLevelTest : public ::testing::Test {
 protected:
  InputLevelTest() {
    UserInput::ResetRunState();
    AudioManager::ResetRunState();
    SaveData::ResetRunState();
    level_ = ParseLevelFile(kCrossLevel, "cross.lvl");
  }
  ~InputLevelTest() override { UserInput::ResetRunState(); }

  // Builds the level and plays its opening until the hero waits for an order.
  void SetUp() override {
    ASSERT_TRUE(level_.Ok()) << level_.errors.front().Describe(level_.fileName);
    engine_.Scenes().AddScene("Area00Level00", [this](platform::Scene& scene) {
      BuildLevelScene(scene, level_.description);
    });
    engine_.Scenes().LoadSceneNow("Area00Level00");
    hero_ = engine_.FindObject("Hero")->GetComponent<Hero>();
    logic_ = engine_.FindObject("GameLogic")->GetComponent<GameLogic>();
    ASSERT_TRUE(engine_.RunUntil([this] { return State() == GameStates::OnHoldState; }, 10));
    firstTurnButtonActive_ = ButtonObject("C05").ActiveInHierarchy();
    // Every later turn gets its buttons from the end of the enemy phase; the pointer tests here
    // are about what the buttons report, so they do not hang on the level start doing the same.
    logic_->movePositions->UpdateMovePositionsButtonsActivation(true);
  }

  GameStates State() const { return logic_->gameState; }
  platform::SceneObject* Cell(std::string_view name) const {
    return engine_.FindObject("MovePoint" + std::string(name));
  }
  std::string Highlighted() const {
    return logic_->highlightedPosition != nullptr ? logic_->highlightedPosition->Name() : "";
  }

  // The cell's input button, as the event system reaches it.
  platform::SceneObject& ButtonObject(std::string_view cell) const {
    return *Cell(cell)->FindChild("PositionBase/PositionCanvas/PositionButton");
  }
  UIGeneralPedestalButton& Button(std::string_view cell) const {
    return *ButtonObject(cell).GetComponent<UIGeneralPedestalButton>();
  }
  void Point(std::string_view cell) { Button(cell).OnPointerEnter(); }
  void Leave(std::string_view cell) { Button(cell).OnPointerExit(); }
  void Click(std::string_view cell) { Button(cell).OnPointerClick(); }

  // A chosen skill waiting for its target, as the skill panel leaves it.
  void ChooseSkill(int32_t pattern, HeroSpecialSkillsList skill) {
    logic_->gameState = GameStates::OnHoldSpecialSkillUIState;
    hero_->InputSpecialSkillSelected(pattern, skill);
    ASSERT_EQ(State(), GameStates::OnHoldSpecialSkillsState);
  }

  LevelFileResult level_;
  platform::Engine engine_;
  Hero* hero_ = nullptr;
  GameLogic* logic_ = nullptr;
  // Whether the level start left the cell buttons ready for the first order.
  bool firstTurnButtonActive_ = false;
};

}  // namespace skarnwell::input_test
