// The level's interface with its art: every picture it shows is drawn, and the clips bring its
// banner, covers and alert in and take them away again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/sim_level_loader.h"
#include "audio/audio_manager.h"
#include "board/move_point.h"
#include "input/user_input.h"
#include "level_ui/ui_game_scene.h"
#include "menus/saving_indicator.h"
#include "menus/ui_general_button.h"
#include "menus/ui_general_button_corner.h"
#include "menus/ui_general_button_hex.h"
#include "menus/ui_general_button_level_selection.h"
#include "menus/ui_loading_screen.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "platform/ui_text.h"
#include "rules/hero_skill_list.h"
#include "scenes/level_resources.h"
#include "scenes/scene_object_kit.h"

namespace skarnwell {
namespace {

using platform::SceneObject;

const std::string kLevelOne = SKARNWELL_DATA_DIR "/levels/area1/level01.lvl";

// The clip sets the interface plays (data/animations/interface.anim).
constexpr std::string_view kInterfaceSets[] = {"UIGameScene",      "UIButtons",
                                               "UISkillSelection", "UIPauseAndGameOver",
                                               "UILoadingScreen",  "SavingIndicator"};

template <class T>
T& Component(SceneObject* object) {
  T* component = platform::ComponentOf<T>(object);
  EXPECT_NE(component, nullptr) << (object != nullptr ? object->Name() : "(none)");
  return *component;
}

template <class T>
void EachInTree(SceneObject& object, const std::function<void(SceneObject&, T&)>& visit) {
  if (T* component = object.GetComponent<T>()) visit(object, *component);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) EachInTree(*object.Child(i), visit);
}

class LevelInterfaceLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioManager::ResetRunState();
    UserInput::ResetRunState();
  }
  void TearDown() override { AudioManager::ResetRunState(); }

  // Level 1 waiting for the player; with its pictures when `withArt`.
  void Load(bool withArt) {
    engine.GetResources().SetPixelsWanted(withArt);
    engine.GetResources().SetStrict(withArt);
    std::string error;
    ASSERT_TRUE(LoadSimLevel(engine, kLevelOne, error)) << error;
    engine.RunFor(3);
    hud = engine.FindComponent<UIGameScene>("UIGameScene");
    ASSERT_NE(hud, nullptr);
  }

  platform::Image& ImageOf(SceneObject* object) { return Component<platform::Image>(object); }
  float Alpha(SceneObject* object) { return ImageOf(object).GetColor().a; }

  platform::Engine engine;
  UIGameScene* hud = nullptr;
};

// Resources in strict mode report each path asked for that no art file draws. The display's
// looks are played through by the code that shows them, and every clip of the interface's sets
// once, so a picture named in the widgets, the display or a clip but never drawn is caught.
TEST_F(LevelInterfaceLookTest, EveryPictureTheInterfaceShowsIsDrawn) {
  Load(true);
  UIGameScene& ui = *hud;
  auto& undo = Component<UIGeneralButtonCorner>(ui.uiUndoButton);
  auto& cancel = Component<UIGeneralButtonHex>(ui.uiCancelSkillButton);
  SceneObject* canvas = engine.FindObject("UIGameCanvas");
  ASSERT_NE(canvas, nullptr);
  // The level selection's button, which has no scene of its own yet.
  SceneObject& levelButton = engine.ActiveScene().CreateObject("LevelButton");
  auto& levelLook = levelButton.AddComponent<UIGeneralButtonLevelSelection>();
  levelLook.buttonBackground = &scene_kit::WidgetChild(levelButton, "Background");
  levelLook.buttonObject = &levelButton.CreateChild("Open");

  const std::vector<std::function<void()>> looks = {
      [&] { undo.ButtonActivation(); },
      [&] { undo.ButtonSelectedActions(); },
      [&] { undo.ButtonOnDownActions(); },
      [&] { undo.ButtonOnClickAnimation(); },
      [&] { undo.ButtonOnPressedAnimation(); },
      [&] { undo.ButtonDeselectedActions(); },
      [&] { cancel.ButtonStartSetUp(); },
      [&] { cancel.ButtonSelectedActions(); },
      [&] { cancel.ButtonOnDownActions(); },
      [&] { cancel.ButtonDeselectedActions(); },
      [&] { cancel.ButtonOnClickAnimation(); },
      [&] { cancel.ButtonHideSetUp(); },
      [&] { ui.UISkillSelectionButtonOnEnterAnimation(); },
      [&] { ui.UISkillSelectionButtonOnDownAnimation(); },
      [&] { ui.UISkillSelectionButtonOnClickAnimation(); },
      [&] { ui.UISkillSelectionButtonOnPressedAnimation(); },
      [&] { ui.UISkillSelectionButtonOnExitAnimation(); },
      [&] { ui.UIUpdateSkillSelectedImage(HeroSpecialSkillsList::stationary); },
      [&] { ui.UIUpdateSkillSelectedImage(HeroSpecialSkillsList::flashMove); },
      [&] { ui.UIUpdateSkillSelectedImage(HeroSpecialSkillsList::stunSpark); },
      [&] { ui.UIUpdateSkillSelectedImage(HeroSpecialSkillsList::lightningStrike); },
      [&] { ui.UIUpdateSkillSelectedImageOff(HeroSpecialSkillsList::lightningStrike, true); },
      [&] { ui.StartSequence(ui.UITreasureObtainedAnimation("TreasureEarned_Start", false)); },
      [&] { ui.StartSequence(ui.UITreasureLostAnimation("TreasureIcon_NotObtained")); },
      [&] { ui.UIUpdateEnergyIndicatorImages(3); },
      [&] { ui.UIUpdateEnergyIndicatorImages(0); },
      [&] { ui.EnemiesDefeatedUIUpdate(1, 1); },
      [&] { ui.EnemiesDefeatedUIUpdate(0, 1); },
      [&] { ui.IconsIndicatorAnimations(ui.uiEnemiesIconAnimator, "UIGameSceneIconEnemyOff"); },
      [&] { ui.AlertMessageNotEnoughEnergy(); },
      [&] { ui.AlertMessageGoal(); },
      [&] { ui.UISkillObtainedAnimationStart(); },
      [&] { ui.UiUndoCoverAnimation(); },
      [&] { ui.StartSequence(ui.UIActionsFeedback(0, true)); },
      [&] { ui.StartSequence(ui.UIActionsFeedback(0, false)); },
      [&] { ui.UIActionsFeedbackStop(); },
      [&] { ui.uiSceneEffectsAnimation("SceneSpecialEffects_Flashes"); },
      [&] {
        EachInTree<UIGeneralButton>(*canvas, [](SceneObject&, UIGeneralButton& entry) {
          entry.ButtonStartSetUp();
          entry.ButtonStartAnimation();
          entry.ButtonSelectedActions();
          entry.ButtonOnClickAnimation(true);
          entry.ButtonDeselectedActions();
        });
      },
      [&] { engine.FindObjectOfType<SavingIndicator>(true)->SavingIndicatorStart(); },
      [&] {
        auto& loading = *engine.FindObjectOfType<UILoadingScreen>(true);
        loading.Owner().SetActive(true);
        loading.LoadSceneAnimationsIn();
      },
      [&] {
        levelLook.ButtonStartSetUp();
        levelLook.ButtonDeselectedActions();
      },
  };
  for (const auto& look : looks) {
    look();
    engine.RunFor(0.5);
  }
  // Every clip of the interface, on a picture of its own.
  SceneObject& stage = scene_kit::WidgetChild(*canvas, "ClipStage");
  auto& player = stage.AddComponent<platform::AnimationPlayer>();
  const LevelResources& resources = LevelResources::Of(engine);
  for (std::string_view setName : kInterfaceSets) {
    const platform::AnimationSet* set = resources.AnimationSetNamed(setName);
    ASSERT_NE(set, nullptr) << setName;
    player.SetAnimationSet(set);
    for (const platform::AnimationClip& clip : set->Clips()) {
      player.Play(clip.name);
      engine.RunFor(clip.length + 0.05);
    }
  }

  for (const auto& line : engine.Log().Lines()) {
    EXPECT_THAT(line.text, ::testing::Not(::testing::HasSubstr("sprite not found")));
  }
  // And each picture the interface holds now, shown or hidden, has pixels.
  EachInTree<platform::Image>(*canvas, [](SceneObject& object, platform::Image& image) {
    if (image.GetSprite() != nullptr) {
      EXPECT_NE(image.GetSprite()->rgba, nullptr)
          << object.Name() << ": " << image.GetSprite()->path;
    }
  });
}

// The level banner's plaque fades in and out over its clip's 2.5 seconds; its words show only
// while the plaque is fully there, and it can play again for a learned skill.
TEST_F(LevelInterfaceLookTest, TheBannerAndItsWordsComeAndGo) {
  Load(false);
  SceneObject* banner = hud->uiIntro;
  auto& title = Component<platform::TextLabel>(banner->Child(1));
  auto& subtitle = Component<platform::TextLabel>(banner->Child(2));
  EXPECT_EQ(Alpha(banner), 0) << "the first banner is over by now";
  EXPECT_EQ(title.GetColor().a, 0);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    hud->UIIntroAnimationStart(1);
    engine.RunFor(0.1);
    EXPECT_GT(Alpha(banner), 0);
    EXPECT_LT(Alpha(banner), 1);
    engine.RunFor(1);
    EXPECT_EQ(Alpha(banner), 1);
    EXPECT_EQ(title.GetColor().a, 1);
    EXPECT_EQ(subtitle.GetColor().a, 1);
    EXPECT_FALSE(title.Text().empty());
    EXPECT_FALSE(subtitle.Text().empty());
    engine.RunFor(1.5);
    EXPECT_EQ(Alpha(banner), 0);
    EXPECT_EQ(title.GetColor().a, 0);
    EXPECT_EQ(subtitle.GetColor().a, 0);
  }
}

// The covers span the screen and the alert panel lies over the board: each shows while its clip
// plays and is put away when it ends.
TEST_F(LevelInterfaceLookTest, CoversAndTheAlertGoAwayWhenTheirClipsEnd) {
  Load(false);
  hud->UiUndoCoverAnimation();
  engine.RunFor(0.1);
  EXPECT_TRUE(hud->uiUndoCover->ActiveSelf());
  EXPECT_GT(Alpha(hud->uiUndoCover), 0) << "the undo flashes";
  engine.RunFor(0.6);
  EXPECT_FALSE(hud->uiUndoCover->ActiveSelf());

  hud->AlertMessageUndo();
  engine.RunFor(1);
  EXPECT_TRUE(hud->uiAlertMessage->ActiveSelf());
  EXPECT_EQ(Alpha(hud->uiAlertMessage), 1);
  engine.RunFor(1.6);
  EXPECT_FALSE(hud->uiAlertMessage->ActiveSelf());

  // The defeat cover darkens the board and says what to do, each time it comes back after an
  // undo put it away.
  auto& words = Component<platform::TextLabel>(hud->uiDefeatedCover->Child(0));
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    hud->UIDefeatedCoverAnimation();
    engine.RunFor(1);
    EXPECT_GT(Alpha(hud->uiDefeatedCover), 0.3f);
    EXPECT_LT(Alpha(hud->uiDefeatedCover), 0.8f) << "the board stays in sight under it";
    EXPECT_EQ(words.GetColor().a, 1);
    EXPECT_FALSE(words.Text().empty());
    hud->UIDefeatedCoverAnimationStop();
    EXPECT_FALSE(hud->uiDefeatedCover->ActiveSelf());
  }
}

}  // namespace
}  // namespace skarnwell
