// The tutorial window in a real level: when it opens by itself (once, on its own level, unless a
// later one is unlocked), what it shows, paging from the menus and what closing hands back.
#include <gtest/gtest.h>

#include "hero/hero.h"
#include "level_ui/panel_level.h"
#include "level_ui/ui_pause_and_game_over.h"
#include "level_ui/ui_scene_tutorials.h"
#include "platform/animation_player.h"
#include "platform/resources.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"

namespace skarnwell {
namespace {

using platform::SceneObject;

class TutorialsTest : public panel_test::PanelLevel {
 protected:
  void Start(int levelNumber, int wonUpTo) {
    Load(levelNumber, wonUpTo);
    tutorials_ = engine_.FindObjectOfType<UISceneTutorials>(true);
    menu_ = engine_.FindObjectOfType<UIPauseAndGameOver>(true);
    ASSERT_NE(tutorials_, nullptr);
  }

  std::string HeaderTitle() const {
    return tutorials_->UISTHeader->Child(1)->GetComponent<platform::TextLabel>()->Text();
  }
  // The x of each shown panel, and its picture and title key.
  std::vector<float> PanelXs() const {
    std::vector<float> xs;
    for (std::size_t i = 0; i < 3; ++i) {
      SceneObject* panel = tutorials_->UISTPanelsContainer->Child(i);
      if (panel->ActiveSelf()) xs.push_back(panel->LocalPosition().x);
    }
    return xs;
  }
  std::string TitleKey(std::size_t panel) const {
    return tutorials_->UISTPanelsContainer->Child(panel)
        ->Child(1)
        ->Child(0)
        ->GetComponent<platform::TextLabel>()
        ->Key();
  }
  const platform::Sprite* Picture(std::size_t panel) const {
    return tutorials_->UISTPanelsContainer->Child(panel)
        ->Child(0)
        ->GetComponent<platform::Image>()
        ->GetSprite();
  }
  std::string PanelClip() const {
    return tutorials_->UISTPanelsContainer->Child(0)
        ->GetComponent<platform::AnimationPlayer>()
        ->CurrentStateName();
  }

  UISceneTutorials* tutorials_ = nullptr;
  UIPauseAndGameOver* menu_ = nullptr;
};

struct DueCase {
  int level, wonUpTo;
  int tutorial;  // 0: none opens
  std::vector<float> xs;
};

class TutorialDueTest : public TutorialsTest, public ::testing::WithParamInterface<DueCase> {};

// The first visit of each tutorial level after winning every level before it opens its
// tutorial; a replay once later tutorials are unlocked, or a level without one, does not.
TEST_P(TutorialDueTest, OpensByItselfAfterTwoAndAHalfSecondsOnlyWhenDue) {
  const DueCase& c = GetParam();
  Start(c.level, c.wonUpTo);
  engine_.RunFor(2.4);
  EXPECT_EQ(State(), GameStates::OnStartState) << "nothing before 2.5 s";
  engine_.RunFor(0.2);
  if (c.tutorial == 0) {
    EXPECT_EQ(State(), GameStates::OnHoldState);
    EXPECT_FALSE(tutorials_->Owner().ActiveSelf());
    return;
  }
  ASSERT_EQ(State(), GameStates::OnTutorialState);
  EXPECT_TRUE(tutorials_->Owner().ActiveSelf());
  EXPECT_EQ(tutorials_->currentSelectedTutorial, c.tutorial);
  EXPECT_EQ(HeaderTitle(), "Tutorial " + std::to_string(c.tutorial));
  EXPECT_EQ(PanelXs(), c.xs);
  const std::string id = std::to_string(c.tutorial);
  for (std::size_t panel = 0; panel < c.xs.size(); ++panel) {
    const std::string number = std::to_string(panel + 1);
    EXPECT_EQ(TitleKey(panel), "UITUTORIALS_" + id + "_TITLE_" + number);
    EXPECT_EQ(Picture(panel),
              engine_.GetResources().LoadSprite("UI/Tutorials/TutorialImages/Tutorial_" + id +
                                                "_Image0" + number));
  }
  EXPECT_EQ(PanelClip(), "TutorialsUIPanels_Start_Up");
  // Paging once a second tutorial is unlocked (level 2 reached).
  EXPECT_EQ(tutorials_->UISTButtonNext->ActiveSelf(), c.wonUpTo >= 1);
  EXPECT_EQ(tutorials_->UISTButtonBack->ActiveSelf(), c.wonUpTo >= 1);
  // Closed by a tap: the hero gets his steps, and the window is gone.
  Tap(tutorials_->UISTButtonClose);
  EXPECT_EQ(State(), GameStates::OnTutorialState) << "the close takes 0.2 s";
  ASSERT_TRUE(RunUntil(GameStates::OnHoldState, 0.5));
  EXPECT_FALSE(tutorials_->Owner().ActiveSelf());
  EXPECT_TRUE(engine_.FindComponent<Hero>("Hero")->moveRightAvailable);
  EXPECT_EQ(engine_.Events().SelectedObject(), nullptr);
}

const std::vector<float> kThree{-400, 0, 400}, kTwo{-200, 200};

INSTANTIATE_TEST_SUITE_P(
    TutorialLevels, TutorialDueTest,
    ::testing::Values(DueCase{2, 1, 2, kThree}, DueCase{4, 3, 3, kTwo}, DueCase{6, 5, 4, kThree},
                      DueCase{11, 10, 5, kTwo}, DueCase{14, 13, 6, kTwo}, DueCase{16, 15, 7, kTwo},
                      DueCase{25, 24, 8, kThree}, DueCase{31, 30, 9, kThree},
                      DueCase{41, 40, 10, kThree},
                      // Replaying level 25 with 1 to 25 won: still the newest, opens again.
                      DueCase{25, 25, 8, kThree},
                      // A fresh save at level 2: unlocked 1, current 2, the level's own opens.
                      DueCase{2, 0, 2, kThree},
                      // Replaying level 2 with 1 to 3 won: tutorial 3 is unlocked, none opens.
                      DueCase{2, 3, 0, {}},
                      // Not a tutorial level.
                      DueCase{5, 4, 0, {}}));

TEST_F(TutorialsTest, FromThePauseMenuPagesRoundTheUnlockedTutorials) {
  Start(7, 6);  // 1, 2, 4 and 6 won: four tutorials unlocked
  ASSERT_TRUE(RunUntil(GameStates::OnHoldState));
  Key(GameKey::Pause);
  Tap(menu_->buttonTutorial);
  ASSERT_EQ(State(), GameStates::OnTutorialState);
  EXPECT_TRUE(menu_->Owner().ActiveSelf()) << "the menu stays open behind";
  EXPECT_EQ(tutorials_->currentSelectedTutorial, 4) << "the newest first";
  EXPECT_EQ(PanelXs(), kThree);
  Tap(tutorials_->UISTButtonNext);
  EXPECT_EQ(tutorials_->currentSelectedTutorial, 1);
  EXPECT_EQ(HeaderTitle(), "Tutorial 1");
  EXPECT_EQ(PanelClip(), "TutorialsUIPanels_Start_Right");
  Tap(tutorials_->UISTButtonBack);
  EXPECT_EQ(tutorials_->currentSelectedTutorial, 4);
  EXPECT_EQ(PanelClip(), "TutorialsUIPanels_Start_Left");
  Tap(tutorials_->UISTButtonBack);
  EXPECT_EQ(tutorials_->currentSelectedTutorial, 3);
  EXPECT_EQ(PanelXs(), kTwo) << "tutorial 3 has two panels";
  // Closed by a click: back to the pause, nothing selected.
  Tap(tutorials_->UISTButtonClose);
  engine_.RunFor(0.3);
  EXPECT_EQ(State(), GameStates::OnPauseState);
  EXPECT_FALSE(tutorials_->Owner().ActiveSelf());
  EXPECT_EQ(engine_.Events().SelectedObject(), nullptr);
  // Opened again and closed with the keyboard: the menu's tutorial button is selected, and the
  // title hidden by the last close shows again.
  engine_.Events().SetSelectedObject(menu_->buttonTutorial);
  Key(GameKey::Confirm);
  EXPECT_EQ(tutorials_->UISTHeader->Child(1)->GetComponent<platform::TextLabel>()->GetColor().a, 1);
  EXPECT_EQ(engine_.Events().SelectedObject(), tutorials_->UISTButtonClose);
  Key(GameKey::Right);
  EXPECT_EQ(engine_.Events().SelectedObject(), tutorials_->UISTButtonNext);
  Key(GameKey::Confirm);
  EXPECT_EQ(tutorials_->currentSelectedTutorial, 1) << "confirm on next pages";
  Key(GameKey::Left);
  Key(GameKey::Confirm);
  engine_.RunFor(0.3);
  EXPECT_EQ(State(), GameStates::OnPauseState);
  EXPECT_EQ(engine_.Events().SelectedObject(), menu_->buttonTutorial);
  // Back closes the window on top: the tutorials, then the pause.
  Key(GameKey::Confirm);
  ASSERT_EQ(State(), GameStates::OnTutorialState);
  Key(GameKey::Back);
  engine_.RunFor(0.3);
  EXPECT_EQ(State(), GameStates::OnPauseState);
  Key(GameKey::Back);
  EXPECT_EQ(State(), GameStates::OnHoldState);
}

TEST_F(TutorialsTest, WithOneUnlockedTheWindowHasNoPagingAndPagingDoesNothing) {
  Start(3, 0);
  ASSERT_TRUE(RunUntil(GameStates::OnHoldState));
  Key(GameKey::Pause);
  Tap(menu_->buttonTutorial);
  EXPECT_EQ(tutorials_->currentSelectedTutorial, 1);
  EXPECT_FALSE(tutorials_->UISTButtonNext->ActiveSelf());
  EXPECT_FALSE(tutorials_->UISTButtonBack->ActiveSelf());
  tutorials_->TutorialNext(true);
  tutorials_->TutorialBack(false);
  EXPECT_EQ(tutorials_->currentSelectedTutorial, 1);
  EXPECT_EQ(PanelClip(), "TutorialsUIPanels_Start_Up");
}

TEST_F(TutorialsTest, FromTheLevelEndClosingReturnsToTheLevelEnd) {
  Start(2, 3);  // 1 to 3 won: no tutorial at the start of level 2, three unlocked
  Win();
  Tap(menu_->buttonTutorial);
  ASSERT_EQ(State(), GameStates::OnTutorialState);
  EXPECT_EQ(tutorials_->gameStateVerifier, GameStates::OnGoalState);
  EXPECT_EQ(tutorials_->currentSelectedTutorial, 3) << "the newest";
  Tap(tutorials_->UISTButtonClose);
  engine_.RunFor(0.3);
  EXPECT_EQ(State(), GameStates::OnGoalState);
  EXPECT_EQ(tutorials_->gameStateVerifier, GameStates::None);
  Tap(menu_->buttonPlayNext);
  EXPECT_TRUE(
      engine_.RunUntil([this] { return engine_.Scenes().ActiveSceneName() == "Area1Level3"; }, 5));
}

TEST_F(TutorialsTest, RelaysDoNothingWhileInputIsClosed) {
  Start(7, 6);
  ASSERT_TRUE(RunUntil(GameStates::OnHoldState));
  Key(GameKey::Pause);
  Tap(menu_->buttonTutorial);
  UserInput::userInputState = UserInputStates::userInputDisable;
  tutorials_->InputTutorialNext();
  tutorials_->InputTutorialBack();
  tutorials_->InputTutorialClose();
  engine_.RunFor(0.5);
  EXPECT_EQ(tutorials_->currentSelectedTutorial, 4);
  EXPECT_EQ(State(), GameStates::OnTutorialState);
}

}  // namespace
}  // namespace skarnwell
