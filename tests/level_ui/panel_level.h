#pragma once

// A corridor level with any level number, played in the real level scene on the virtual clock,
// for the tests of the pause and level-end menu, the tutorials and the story pages: the hero at
// C00, an enemy facing away at C02, the treasure at C01, the goal at C04 (four steps right win
// every medal).

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/sim_level_loader.h"
#include "app/sim_runner.h"
#include "audio/audio_manager.h"
#include "input/keyboard_controls.h"
#include "input/user_input.h"
#include "platform/engine.h"
#include "platform/event_system.h"
#include "platform/localization.h"
#include "progress/save_data.h"
#include "temp_folder.h"
#include "turn/game_logic.h"

namespace panel_test {

using sim_test::CorridorLevel;

class PanelLevel : public ::testing::Test {
 protected:
  PanelLevel() : folder_("panels") {
    skarnwell::UserInput::ResetRunState();
    skarnwell::AudioManager::ResetRunState();
    skarnwell::SaveData::ResetRunState();
    std::vector<std::string> errors;
    engine_.Strings().LoadDirectory(SKARNWELL_DATA_DIR "/strings", errors);
  }
  ~PanelLevel() override { skarnwell::UserInput::ResetRunState(); }

  // Levels 1 to `wonUpTo` count as won before the level loads.
  void Load(int levelNumber, int wonUpTo = 0) {
    for (int level = 1; level <= wonUpTo; ++level) {
      engine_.Store().SetInt(
          skarnwell::SaveData::LevelKey(skarnwell::SaveData::levelFinishedData, level), 1);
    }
    const std::string file = (folder_.Path() / "corridor.lvl").string();
    std::ofstream(file) << CorridorLevel(levelNumber);
    std::string error;
    ASSERT_TRUE(skarnwell::LoadSimLevel(engine_, file, error)) << error;
    logic_ = engine_.FindComponent<skarnwell::GameLogic>("GameLogic");
    ASSERT_NE(logic_, nullptr);
  }

  skarnwell::GameStates State() const { return logic_->gameState; }

  // Game time runs until the level is in `state`; false after `seconds`.
  bool RunUntil(skarnwell::GameStates state, double seconds = 10) {
    return engine_.RunUntil([this, state] { return logic_->gameState == state; }, seconds);
  }

  // A pointer tap: enter, press, click, leave, as on screen.
  void Tap(platform::SceneObject* object) {
    platform::EventSystem& events = engine_.Events();
    events.PointerEnter(object);
    events.PointerDown(object);
    events.PointerClick(object);
    events.PointerExit(object);
    engine_.RunFrames(1);
  }

  void Key(skarnwell::GameKey key) {
    skarnwell::KeyboardControls::HandleKey(engine_, key);
    engine_.RunFrames(1);
  }

  // Four steps right: the enemy from behind, the treasure on the way, the goal in four turns.
  void Win() {
    for (int step = 0; step < 4; ++step) {
      ASSERT_TRUE(RunUntil(skarnwell::GameStates::OnHoldState)) << "before step " << step;
      Key(skarnwell::GameKey::Right);
    }
    ASSERT_TRUE(RunUntil(skarnwell::GameStates::OnGoalState, 20));
  }

  test_support::TempFolder folder_;
  platform::Engine engine_;
  skarnwell::GameLogic* logic_ = nullptr;
};

}  // namespace panel_test
