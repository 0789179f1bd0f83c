// The story pages in a real level: the opening before level 1's first turn, the ending in place of
// the level after 50, and the next button's timing.
#include <gtest/gtest.h>

#include "level_ui/panel_level.h"
#include "level_ui/ui_pause_and_game_over.h"
#include "level_ui/ui_scene_interstitials.h"
#include "platform/resources.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"

namespace skarnwell {
namespace {

// Each test calls Start first: it loads the level and sets story_, which NextShown and the test
// bodies read without checking again.
class StoryPagesTest : public panel_test::PanelLevel {
 protected:
  // The lookup has to find inactive objects as well, since outside the opening the story panel is
  // hidden, as level 2 shows. The one frame lets the level begin before the first checks.
  void Start(int levelNumber, int wonUpTo = 0) {
    Load(levelNumber, wonUpTo);
    engine_.RunFrames(1);
    story_ = engine_.FindObjectOfType<UISceneInterstitials>(true);
    ASSERT_NE(story_, nullptr);
  }
  // Both halves are needed: a button can be active yet not take presses.
  bool NextShown() const {
    return story_->UISIButtonClose->ActiveSelf() &&
           story_->UISIButtonClose->GetComponent<platform::Button>()->Interactable();
  }
  const platform::Sprite* Illustration(const char* name) {
    return engine_.GetResources().LoadSprite(std::string("UI/Interstitials/") + name);
  }

  UISceneInterstitials* story_ = nullptr;
};

TEST_F(StoryPagesTest, LevelOneOpensWithFourPagesThenTheHeroStarts) {
  Start(1);
  EXPECT_EQ(State(), GameStates::OnInterstitialState);
  EXPECT_TRUE(story_->Owner().ActiveSelf()) << "the level opens covered";
  EXPECT_EQ(story_->UISIImage->GetSprite(), Illustration("InterstitialImageLevel01_01"));
  EXPECT_EQ(story_->UISIText->Key(), "UIINTERSTITIAL_LEVEL01_01");
  // Brackets the 3 s wait: at 2.9 s the button is still hidden, and the further 0.2 s below brings
  // the time to 3.1 s.
  engine_.RunFor(2.9);
  EXPECT_FALSE(NextShown()) << "the next button shows 3 s after the panel opens";
  // Called directly, because the hidden button cannot be used to show that an early request is
  // dropped.
  story_->InputInterstitialNext();
  EXPECT_EQ(story_->PageShown(), 0) << "ignored before it shows";
  engine_.RunFor(0.2);
  ASSERT_TRUE(NextShown());
  EXPECT_EQ(engine_.Events().SelectedObject(), story_->UISIButtonClose);
  // PageShown counts from 0 while the text keys count from 1: page 2 is index 1 and key
  // UIINTERSTITIAL_LEVEL01_02.
  for (int page = 2; page <= 4; ++page) {
    SCOPED_TRACE(page);
    Tap(story_->UISIButtonClose);
    Tap(story_->UISIButtonClose);  // pressed twice quickly: the second is ignored
    EXPECT_EQ(story_->PageShown(), page - 1);
    engine_.RunFor(0.65);
    EXPECT_TRUE(NextShown());
    EXPECT_TRUE(UserInput::IsEnabled());
    EXPECT_EQ(story_->UISIText->Key(), "UIINTERSTITIAL_LEVEL01_0" + std::to_string(page));
    EXPECT_EQ(story_->UISIImage->GetSprite(), Illustration("InterstitialImageLevel01_01"))
        << "pages without a picture keep the first";
  }
  // The fourth next closes: the backdrop fades, then the hero starts and, 2.5 s later, the first
  // tutorial opens by itself.
  Key(GameKey::Confirm);
  // The state changes at once, but the panel stays active through the fade: still there after 2.2
  // s, gone by 2.4 s.
  EXPECT_EQ(State(), GameStates::OnStartState);
  EXPECT_FALSE(story_->NextAccepted());
  engine_.RunFor(2.2);
  EXPECT_TRUE(story_->Owner().ActiveSelf());
  engine_.RunFor(0.2);
  EXPECT_FALSE(story_->Owner().ActiveSelf());
  ASSERT_TRUE(RunUntil(GameStates::OnTutorialState, 5));
  // The tutorial holds the level until it is closed, so the hold state is only reached after this
  // key.
  Key(GameKey::Confirm);
  EXPECT_TRUE(RunUntil(GameStates::OnHoldState, 1));
}

TEST_F(StoryPagesTest, OtherLevelsStartWithoutTheStory) {
  // Wins up to level 3 unlock tutorial 3, so level 2's own tutorial stays closed and the hero
  // reaches the hold state unaided.
  Start(2, 3);
  EXPECT_FALSE(story_->Owner().ActiveSelf());
  EXPECT_TRUE(RunUntil(GameStates::OnHoldState, 3));
  // Asked about 49, the level just before the one with an ending, the check must say no.
  EXPECT_FALSE(story_->InterstitialVerifierEnd(49));
}

TEST_F(StoryPagesTest, AfterLevelFiftyTheEndingLeadsToTheLevelSelection) {
  Start(50, 49);
  Win();
  auto* menu = engine_.FindObjectOfType<UIPauseAndGameOver>(true);
  Tap(menu->buttonPlayNext);
  EXPECT_EQ(State(), GameStates::OnInterstitialState);
  // Nothing is selected while the next button is still waiting to show.
  EXPECT_EQ(engine_.Events().SelectedObject(), nullptr);
  EXPECT_EQ(story_->UISIImage->GetSprite(), Illustration("InterstitialImageLevel50_01"));
  EXPECT_EQ(story_->UISIText->Key(), "UIINTERSTITIAL_LEVEL50_01");
  engine_.RunFor(3.1);
  Tap(story_->UISIButtonClose);
  engine_.RunFor(0.65);
  EXPECT_EQ(story_->UISIText->Key(), "UIINTERSTITIAL_LEVEL50_02");
  Tap(story_->UISIButtonClose);
  // The last page hands over in steps: no state while closing, level 50's scene still active 2 s
  // later, then the level selection within 5 s.
  EXPECT_EQ(State(), GameStates::None) << "while the ending closes";
  engine_.RunFor(2);
  EXPECT_EQ(engine_.Scenes().ActiveSceneName(), "Area5Level10");
  EXPECT_TRUE(engine_.RunUntil(
      [this] { return engine_.Scenes().ActiveSceneName() == "LevelSelectionScreen"; }, 5));
}

}  // namespace
}  // namespace skarnwell
