/*
 * Sends pointer and selection events to the menu button widgets in a one-scene engine, then reads
 * back the animation state, background colour, interactable flag and recorded sounds. The fixture
 * loads a scene with an audio manager and a canvas; each test hangs its own widgets on that canvas
 * through Widget(). Some reactions come inside the event call and others on the next frame, so
 * where a test puts RunFrames(1) is part of what it checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "audio/audio_manager.h"
#include "audio/sound_catalogue.h"
#include "menus/ui_general_button.h"
#include "menus/ui_general_button_corner.h"
#include "menus/ui_general_button_hex.h"
#include "menus/ui_general_button_level_selection.h"
#include "platform/animation_clip.h"
#include "platform/animation_player.h"
#include "platform/audio_system.h"
#include "platform/engine.h"
#include "platform/event_system.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"
#include "timed_clips.h"

namespace skarnwell {
namespace {

using platform::AnimationPlayer;
using platform::Engine;
using platform::Scene;
using platform::SceneObject;

// A player asked for a state its set lacks keeps its old state, so this list has to name each
// state the tests expect to see.
platform::AnimationSet ButtonClips() {
  return test_support::TimedClips(
      "ButtonTest", 1,
      {"UIButtonGeneral_OnEnter", "UIButtonGeneral_OnClick", "UIButtonCorner_OnClick",
       "UIButtonCorner_OnEnter", "UIButtonHex_OnClick", "UIButtonLevelSelection_OnEnter",
       "UIButtonLevelSelection_OnClick"});
}

class UIGeneralButtonsTest : public ::testing::Test {
 protected:
  UIGeneralButtonsTest() {
    // The call is static and comes before any scene exists, so audio state from an earlier test
    // does not reach this one.
    AudioManager::ResetRunState();
    // The builder runs when the scene is loaded, so canvas_ is null until LoadSceneNow() below has
    // returned.
    engine_.Scenes().AddScene("Menu", [this](Scene& scene) {
      auto& manager = scene.CreateObject("AudioManager").AddComponent<AudioManager>();
      ConfigureDefaultSounds(manager, engine_.Audio());
      canvas_ = &scene.CreateObject("UICanvas");
    });
    engine_.Scenes().LoadSceneNow("Menu");
    // One frame lets the scene's own objects start before a test adds widgets to the canvas.
    engine_.RunFrames(1);
  }

  // A widget object with a platform button, an animation player and a background image.
  template <class Look>
  Look& Widget(std::string name) {
    // The button and the player go on before the look, so both are already on the object when the
    // look is added.
    SceneObject& object = canvas_->CreateChild(std::move(name));
    object.AddComponent<platform::Button>();
    object.AddComponent<AnimationPlayer>().SetAnimationSet(&clips_);
    auto& look = object.AddComponent<Look>();
    look.buttonAnimator = object.GetComponent<AnimationPlayer>();
    SceneObject& background = object.CreateChild("Background");
    background.AddComponent<platform::Image>();
    look.buttonBackground = &background;
    // Any colour but white would do: a deselected background goes back to white, and the two must
    // differ for the tests to tell them apart.
    look.selectedSpecialButtonColor = {0.5f, 0.5f, 1, 1};
    return look;
  }
  // Dereferences without a check, so it works only for objects that carry a Button, as those from
  // Widget() do.
  static platform::Button& ButtonOf(platform::Component& look) {
    return *look.Owner().GetComponent<platform::Button>();
  }
  // Gives an empty string as long as no state has been played, which is how the tests show that an
  // event left the look alone.
  static const std::string& StateOf(platform::Component& look) {
    return look.Owner().GetComponent<AnimationPlayer>()->CurrentStateName();
  }
  static platform::Color BackgroundOf(SceneObject* background) {
    return background->GetComponent<platform::Image>()->GetColor();
  }
  // Counts Play events since the recorder began, not since the last call. Tests therefore compare
  // running totals: a second click is expected to give 2, not 1.
  int Plays(std::string_view sound) {
    int count = 0;
    for (const auto& event : engine_.Audio().Recorder()->Events()) {
      if (event.kind == platform::AudioEventKind::Play && event.clipName == sound) ++count;
    }
    return count;
  }

  // Declared before engine_ so that it is destroyed after it: the players inside the engine point
  // to this set.
  platform::AnimationSet clips_ = ButtonClips();
  Engine engine_;
  SceneObject* canvas_ = nullptr;
};

// The sound and the click look have separate conditions. With the button off, a click raises the
// sound count to 1 and leaves the state empty; with it on, the same click also plays the look.
TEST_F(UIGeneralButtonsTest, TextEntryNotInteractableStillSoundsButShowsNoClickLook) {
  auto& entry = Widget<UIGeneralButton>("Entry");
  ButtonOf(entry).SetInteractable(false);
  engine_.Events().PointerClick(&entry.Owner());
  EXPECT_EQ(Plays("UI_MainButton_Selected"), 1);
  EXPECT_EQ(StateOf(entry), "");

  ButtonOf(entry).SetInteractable(true);
  engine_.Events().PointerClick(&entry.Owner());
  EXPECT_EQ(Plays("UI_MainButton_Selected"), 2);  // the click look adds no second sound
  EXPECT_EQ(StateOf(entry), "UIButtonGeneral_OnClick");
}

TEST_F(UIGeneralButtonsTest, PointerOnATextEntryTakesTheKeyboardSelectionAway) {
  auto& start = Widget<UIGeneralButton>("Start");
  auto& options = Widget<UIGeneralButton>("Options");
  // The label is there for its colour, which has to return to white together with the background.
  auto* startText = &start.Owner().CreateChild("Text").AddComponent<platform::TextLabel>();
  start.buttonText = startText;

  // The first preselection stays silent; later selections sound.
  start.buttonOnStartSoundVerifier = true;
  engine_.Events().SetSelectedObject(&start.Owner());
  engine_.RunFrames(1);
  EXPECT_TRUE(start.buttonSelectedverifier);
  EXPECT_EQ(StateOf(start), "UIButtonGeneral_OnEnter");
  EXPECT_EQ(BackgroundOf(start.buttonBackground), start.selectedSpecialButtonColor);
  EXPECT_EQ(Plays("UI_MainButton_Highlithed"), 0);

  // The selection is cleared inside this call, but the start entry notices only in the next frame,
  // so its flag is checked on both sides of RunFrames(1). The one sound counted here belongs to
  // the options entry, as the preselection made none.
  engine_.Events().PointerEnter(&options.Owner());
  EXPECT_EQ(engine_.Events().SelectedObject(), nullptr);
  EXPECT_EQ(Plays("UI_MainButton_Highlithed"), 1);
  EXPECT_TRUE(start.buttonSelectedverifier);  // falls back on the next frame
  engine_.RunFrames(1);
  EXPECT_FALSE(start.buttonSelectedverifier);
  // With its player disabled, no clip can write over the white that the background and the text
  // return to.
  EXPECT_FALSE(start.buttonAnimator->Enabled());
  EXPECT_EQ(BackgroundOf(start.buttonBackground), (platform::Color{1, 1, 1, 1}));
  EXPECT_EQ(startText->GetColor(), (platform::Color{1, 1, 1, 1}));
}

TEST_F(UIGeneralButtonsTest, ChosenTabTurnsGreenAndStaysShutUntilDeselected) {
  auto& tab = Widget<UIGeneralButtonCorner>("Tab");
  // With this flag set, a pointer click brings neither look nor sound by itself. The look waits
  // for the explicit ButtonOnClickAnimation() call below.
  tab.buttonTabVerifier = true;
  engine_.Events().PointerClick(&tab.Owner());
  EXPECT_EQ(StateOf(tab), "");
  EXPECT_EQ(Plays("UI_CornerButton_Highlighted"), 0);

  // Besides playing the click state this tints the background and turns the button off, and it
  // stays off until ButtonDeselectedActions().
  tab.ButtonOnClickAnimation();
  EXPECT_EQ(BackgroundOf(tab.buttonBackground),
            (platform::Color{0.08627451f, 0.9647059f, 0.63529414f, 1}));
  EXPECT_FALSE(ButtonOf(tab).Interactable());
  engine_.Events().PointerEnter(&tab.Owner());  // a shut tab ignores the pointer
  EXPECT_EQ(StateOf(tab), "UIButtonCorner_OnClick");
  tab.ButtonDeselectedActions();
  EXPECT_TRUE(ButtonOf(tab).Interactable());
}

TEST_F(UIGeneralButtonsTest, CancelButtonClickedByThePointerStillGivesItsOrder) {
  auto& cancel = Widget<UIGeneralButtonHex>("Cancel");
  int orders = 0;
  // The order handler plays the click look, as the hero's cancel does.
  ButtonOf(cancel).AddClickHandler([&] {
    ++orders;
    cancel.ButtonOnClickAnimation();
  });
  // Set-up precedes the first click; the test then counts orders to see that the click reaches the
  // handler.
  cancel.ButtonStartSetUp();
  // The handler's click look shuts the button while the click is still being handled. The order
  // must already have been counted by then, and the second click below must add none.
  engine_.Events().PointerClick(&cancel.Owner());
  EXPECT_EQ(orders, 1);
  EXPECT_FALSE(ButtonOf(cancel).Interactable());
  EXPECT_EQ(StateOf(cancel), "UIButtonHex_OnClick");
  engine_.Events().PointerClick(&cancel.Owner());
  EXPECT_EQ(orders, 1);

  // Hiding sets the background's alpha to 0 and leaves the button shut, so a button that cannot be
  // seen gives no order.
  cancel.ButtonHideSetUp();
  EXPECT_EQ(BackgroundOf(cancel.buttonBackground).a, 0);
  EXPECT_FALSE(ButtonOf(cancel).Interactable());
}

TEST_F(UIGeneralButtonsTest, LevelButtonIgnoresThePointerWhileLockedAndShowsItsPressOnOpening) {
  auto& level = Widget<UIGeneralButtonLevelSelection>("Level03");
  // The selectable part is a child object, so the selection is compared with buttonObject and not
  // with the widget's owner.
  level.buttonObject = &level.Owner().CreateChild("Button");
  level.ButtonStartSetUp();
  engine_.Events().PointerEnter(&level.Owner());
  EXPECT_EQ(engine_.Events().SelectedObject(), nullptr);
  // Takes the pointer off the widget, so that the next PointerEnter on it counts as a new arrival.
  engine_.Events().PointerEnter(nullptr);

  // This call ends the locked phase: the same pointer event that did nothing above now selects the
  // child.
  level.ButtonStartAnimation();
  engine_.Events().PointerEnter(&level.Owner());
  EXPECT_EQ(engine_.Events().SelectedObject(), level.buttonObject);
  engine_.RunFrames(1);
  EXPECT_EQ(StateOf(level), "UIButtonLevelSelection_OnEnter");

  // Opening the level clears the selection and sets the pressed flag.
  engine_.Events().SetSelectedObject(nullptr);
  // The flag is a one-shot request. The next frame plays the click state with one sound and clears
  // the flag, and the frame after must neither replay it nor fall back to another state.
  level.buttonPressedVerifier = true;
  engine_.RunFrames(1);
  EXPECT_EQ(StateOf(level), "UIButtonLevelSelection_OnClick");
  EXPECT_FALSE(level.buttonPressedVerifier);
  EXPECT_EQ(Plays("UI_MainButton_Selected"), 1);
  engine_.RunFrames(1);
  EXPECT_EQ(StateOf(level), "UIButtonLevelSelection_OnClick");
}

}  // namespace
}  // namespace skarnwell
