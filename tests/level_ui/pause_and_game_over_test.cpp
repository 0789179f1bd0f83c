// The pause menu and the level-end menu in a real level: what pausing keeps, the header, the
// medals as saved, the beacon and the column of buttons for keys and pads.
#include <gtest/gtest.h>

#include "hero/hero.h"
#include "level_ui/panel_level.h"
#include "level_ui/ui_pause_and_game_over.h"
#include "menus/ui_game_canvas.h"
#include "platform/animation_player.h"
#include "platform/ui_button.h"
#include "platform/ui_text.h"

namespace skarnwell {
namespace {

using platform::SceneObject;

// Adds the menu and the hero to the corridor level. Both pointers stay null until LoadToHold has
// run, so a test calls it before it uses them or any helper that reads menu_.
class PauseAndGameOverTest : public panel_test::PanelLevel {
 protected:
  // The wait for OnHoldState comes after Load, which sets the logic_ that the wait reads. A failed
  // ASSERT here leaves only this helper, and the calling test carries on.
  void LoadToHold(int levelNumber = 3) {
    Load(levelNumber);
    ASSERT_TRUE(RunUntil(GameStates::OnHoldState));
    menu_ = engine_.FindObjectOfType<UIPauseAndGameOver>(true);
    hero_ = engine_.FindComponent<Hero>("Hero");
    ASSERT_NE(menu_, nullptr);
  }

  std::string Playing(SceneObject* object) const {
    return object->GetComponent<platform::AnimationPlayer>()->CurrentStateName();
  }
  // Reads by position under uiGeneral, so reordering those children breaks the tests: child 2 is
  // the level header and child 3 the area name. The child must have a TextLabel, as the result is
  // used unchecked.
  std::string Label(std::size_t child) const {
    return menu_->uiGeneral->Child(child)->GetComponent<platform::TextLabel>()->Text();
  }
  SceneObject* Selected() { return engine_.Events().SelectedObject(); }

  UIPauseAndGameOver* menu_ = nullptr;
  Hero* hero_ = nullptr;
};

TEST_F(PauseAndGameOverTest, PauseAndResumeReturnToTheStateTheGameWasIn) {
  LoadToHold();
  struct Case {
    GameStates before;
    HeroSpecialSkillsList skill;
  };
  // Each state is written straight into the game logic instead of being played to. One loaded
  // level serves all five cases because every round ends with the menu closed and the state put
  // back.
  for (const Case& c :
       {Case{GameStates::OnHoldState, HeroSpecialSkillsList::none},
        Case{GameStates::OnHoldSpecialSkillsState, HeroSpecialSkillsList::stationary},
        Case{GameStates::OnGameOverState, HeroSpecialSkillsList::none},
        Case{GameStates::OnGameOverStateAlt, HeroSpecialSkillsList::none},
        Case{GameStates::OnGameOverStateAlt2, HeroSpecialSkillsList::none}}) {
    SCOPED_TRACE(static_cast<int>(c.before));
    logic_->gameState = c.before;
    hero_->heroSpecialSkill = c.skill;
    Key(GameKey::Pause);
    EXPECT_EQ(State(), GameStates::OnPauseState);
    EXPECT_TRUE(menu_->Owner().ActiveSelf());
    EXPECT_EQ(Selected(), menu_->buttonReturn);
    EXPECT_FALSE(menu_->buttonPlayNext->ActiveSelf());
    EXPECT_EQ(Playing(menu_->uiBeaconContainer), "UIPauseGameOverBeaconBackground_StartOff");
    // Comparing the key instead of the words keeps this check independent of the language.
    EXPECT_EQ(menu_->beaconStatusText->Key(), "UIGAMESCENE_BEACON_STATUS_OFF");
    Tap(menu_->buttonReturn);
    EXPECT_EQ(State(), c.before);
    EXPECT_FALSE(menu_->Owner().ActiveSelf());
    EXPECT_EQ(Selected(), nullptr);
    // The field has to be None again after each resume, so that nothing from one case is left for
    // the next pause.
    EXPECT_EQ(menu_->pauseOnGameOverState, GameStates::None);
  }
  hero_->heroSpecialSkill = HeroSpecialSkillsList::none;
  // Moving, acting or in the enemy phase, pause waits.
  for (GameStates busy : {GameStates::OnHeroState, GameStates::OnEnemyState}) {
    // The state is set by hand and checked one frame after the key, so a pause that slipped
    // through would show as OnPauseState.
    logic_->gameState = busy;
    Key(GameKey::Pause);
    EXPECT_EQ(State(), busy);
    EXPECT_FALSE(menu_->Owner().ActiveSelf());
  }
}

TEST_F(PauseAndGameOverTest, HeaderNamesTheLevelWithinItsArea) {
  struct Case {
    int level;
    const char* text;
    const char* areaKey;
  };
  for (const Case& c : {Case{17, "Level 2 - 7", "UILEVELSELECTION_NAME_AREA02"},
                        Case{41, "Level 5 - 1", "UILEVELSELECTION_NAME_AREA05"},
                        Case{10, "Level 1 - 10", "UILEVELSELECTION_NAME_AREA01"},
                        Case{0, "Level 1 - 0", "UILEVELSELECTION_NAME_AREA01"}}) {
    SCOPED_TRACE(c.level);
    // The level loads in the first round only. Later rounds just change levelNumber, so the header
    // has to be worked out afresh each time the menu opens.
    if (logic_ == nullptr) LoadToHold();
    logic_->levelNumber = c.level;
    // Ten levels make an area, and taking one off first keeps the tenth in its own: 10 gives 9 /
    // 10 + 1 = 1, while 17 gives 16 / 10 + 1 = 2 and is the seventh there. Level 0 counts as area
    // 1.
    EXPECT_EQ(menu_->AreaVerifier(), c.level >= 1 ? (c.level - 1) / 10 + 1 : 1);
    Key(GameKey::Pause);
    EXPECT_EQ(Label(2), c.text);
    EXPECT_EQ(menu_->uiGeneral->Child(3)->GetComponent<platform::TextLabel>()->Key(), c.areaKey);
    // The second press closes the menu, so the next round's press opens it with the new number.
    Key(GameKey::Pause);
  }
}

TEST_F(PauseAndGameOverTest, PauseShowsTheMedalsSavedInEarlierVisits) {
  // Saved before the level loads, as an earlier visit would have left it, and under level 3, the
  // number LoadToHold uses by default. Only the treasure is stored, so only the second medal may
  // show success.
  engine_.Store().SetInt(SaveData::LevelKey(SaveData::levelTreasureData, 3), 1);
  LoadToHold();
  Key(GameKey::Pause);
  EXPECT_EQ(Playing(menu_->medal01), "UIPauseAndGameOverMedal01_NoSuccess");
  EXPECT_EQ(Playing(menu_->medal02), "UIPauseAndGameOverMedal02_Success");
  EXPECT_EQ(Playing(menu_->medal03), "UIPauseAndGameOverMedal03_NoSuccess");
}

TEST_F(PauseAndGameOverTest, LevelEndShowsTheMedalsJustWonTheLitBeaconAndPlayNextFirst) {
  LoadToHold();
  Win();
  EXPECT_TRUE(menu_->Owner().ActiveSelf());
  for (SceneObject* medal : {menu_->medal01, menu_->medal02, menu_->medal03}) {
    // The underscore matters: "_NoSuccess" does not contain "_Success", so a medal that was not
    // won fails here too.
    EXPECT_NE(Playing(medal).find("_Success"), std::string::npos) << medal->Name();
    EXPECT_EQ(Playing(medal).find("NoSuccess"), std::string::npos) << medal->Name();
  }
  EXPECT_EQ(Playing(menu_->uiBeaconContainer), "UIPauseGameOverBeaconBackground_StartOn");
  // This compares the words themselves, so it relies on the string tables loaded by the base
  // fixture and on English being the current language.
  EXPECT_EQ(menu_->beaconStatusText->Text(), "Beacon lit");
  EXPECT_FALSE(menu_->buttonReturn->ActiveSelf());
  EXPECT_EQ(Selected(), menu_->buttonPlayNext);
  // Down the column: replay, tutorials, quit, and round to play next again; up goes back.
  for (SceneObject* expected :
       {menu_->buttonReplay, menu_->buttonTutorial, menu_->buttonQuit, menu_->buttonPlayNext}) {
    Key(GameKey::Down);
    EXPECT_EQ(Selected(), expected);
  }
  // The loop ended on play next, the top of the column, so one step up has to wrap round to quit
  // at the bottom.
  Key(GameKey::Up);
  EXPECT_EQ(Selected(), menu_->buttonQuit);
  // Pause does nothing at the level end.
  Key(GameKey::Pause);
  EXPECT_EQ(State(), GameStates::OnGoalState);
}

TEST_F(PauseAndGameOverTest, PauseColumnWrapsFromQuitToResume) {
  LoadToHold();
  Key(GameKey::Pause);
  // Play next is hidden while paused, so resume heads the column. It is selected when the menu
  // opens, and the fourth step down comes back to it.
  for (SceneObject* expected :
       {menu_->buttonReplay, menu_->buttonTutorial, menu_->buttonQuit, menu_->buttonReturn}) {
    Key(GameKey::Down);
    EXPECT_EQ(Selected(), expected);
  }
}

TEST_F(PauseAndGameOverTest, RelaysDoNothingWhileInputIsClosed) {
  LoadToHold();
  Key(GameKey::Pause);
  // Input is closed after the menu opens, since the pause key has to work first. The relays are
  // then called directly, so it is their own check that is tested and not the buttons'.
  UserInput::userInputState = UserInputStates::userInputDisable;
  menu_->InputPauseUIDeactivate();
  menu_->InputReloadScene();
  menu_->InputMainMenuScene();
  menu_->InputTutorialUIActivate();
  // A second of game time lets a scene change or window that starts late show itself before the
  // checks.
  engine_.RunFor(1);
  EXPECT_EQ(State(), GameStates::OnPauseState);
  EXPECT_EQ(engine_.Scenes().ActiveSceneName(), "Area1Level3");
  // With input open again the same call resumes the level, which shows that the closed input was
  // what held it back before.
  UserInput::ResetRunState();
  menu_->InputPauseUIDeactivate();
  EXPECT_EQ(State(), GameStates::OnHoldState);
}

}  // namespace
}  // namespace skarnwell
