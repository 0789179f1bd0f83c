/*
 * Runs the in-level display inside a small engine and checks what a player would see and hear:
 * animation states, sprites, texts, colours and the recorded sound events. The fixture builds the
 * display as a scene by hand, wires the parts into the component's public fields and runs one
 * frame, so its tests begin after the scene has started. Each test then calls the display's
 * methods directly and steps the engine by frames or seconds to reach the delayed effects. Parts
 * are looked up by child index and states by clip name, so the build order and the clip list must
 * match what the display uses.
 */
#include "level_ui/ui_game_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "audio/sound_catalogue.h"
#include "input/user_input.h"
#include "menus/ui_general_button_corner.h"
#include "menus/ui_general_button_hex.h"
#include "platform/animation_clip.h"
#include "platform/animation_player.h"
#include "platform/audio_system.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/resources.h"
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

// Every state the display plays, each one second long.
platform::AnimationSet HudClips() {
  // One set serves all the players of the fixture, so a state that the display newly plays belongs
  // in this list too. With a length of one second, a player's normalized time can be read directly
  // as seconds.
  return test_support::TimedClips("HudTest", 1,
                                  {"UIGameSceneBarEnemyCount_Start",
                                   "UIGameSceneBarEnemyCount_Off",
                                   "UIGameSceneBarEnemyCount_On",
                                   "UIGameSceneBarSkillEnergyOn",
                                   "UIGameSceneIconEnergyOnStart",
                                   "UIGameSceneIconEnergyOff",
                                   "UIGameSceneBarSkillContainerEnergyStart01",
                                   "UIGameSceneBarSkillContainerEnergyStart02",
                                   "UIGameSceneBarSkillContainerEnergyStart03",
                                   "UIGameSceneBarSkillContainerEnergyEnd01",
                                   "UIGameSceneBarSkillContainerEnergyEnd02",
                                   "UIGameSceneBarSkillContainerEnergyEnd03",
                                   "UIGameSceneSkillSelectionActive",
                                   "UIGameSceneSkillSelectionOff",
                                   "TreasureContainerOn",
                                   "TreasureContainerOff",
                                   "TreasureEarned_Start",
                                   "UIGameSceneBarsAlertsOn",
                                   "UIGameSceneAlertMessageWarning",
                                   "UIGameSceneIntro_Start",
                                   "UIGameSceneUndoCover_Start",
                                   "UIGameSceneDefeatedCover_Start",
                                   "UIGameSceneActionsFeedbackNegative",
                                   "UIGameSceneActionsFeedbackNegativeBottom",
                                   "UIGameSceneActionsFeedbackPositive",
                                   "UIGameSceneActionsFeedbackPositiveBottom",
                                   "UIButtonCorner_Start",
                                   "UIButtonIndicator_Show"});
}

// Holds the engine, the clips and a pointer to the display under test. The engine owns the scene,
// so ui_ and the objects reached through it are borrowed and valid only while that scene is
// loaded.
class UIGameSceneTest : public ::testing::Test {
 protected:
  UIGameSceneTest() {
    // Both resets are static calls: the state they clear belongs to the classes and would
    // otherwise carry over from one test to the next. They come before the scene is loaded, so the
    // new components start from a fresh state.
    AudioManager::ResetRunState();
    UserInput::ResetRunState();
    std::vector<std::string> errors;
    engine_.Strings().LoadDirectory(SKARNWELL_DATA_DIR "/strings", errors);
    EXPECT_TRUE(errors.empty());
    engine_.Scenes().AddScene("Hud", [this](Scene& scene) { Build(scene); });
    engine_.Scenes().LoadSceneNow("Hud");
    // Loading has run Build and set ui_ by now; this frame lets the component do its own start,
    // which switches the undo and cancel buttons off and looks up the animation players.
    engine_.RunFrames(1);
  }

  // Adds a child with a player that shares clips_. No state is played here, so CurrentStateName
  // stays empty until the display plays something, and the tests use that to show that a part was
  // left alone.
  SceneObject& Animated(SceneObject& parent, std::string name) {
    SceneObject& object = parent.CreateChild(std::move(name));
    object.AddComponent<AnimationPlayer>().SetAnimationSet(&clips_);
    return object;
  }
  // The image starts opaque white, so an alpha of 0 found later can only come from the code under
  // test.
  SceneObject& AnimatedImage(SceneObject& parent, std::string name) {
    SceneObject& object = Animated(parent, std::move(name));
    object.AddComponent<platform::Image>().SetColor({1, 1, 1, 1});
    return object;
  }

  // Lays out the smallest display that the tests need and fills the component's fields before its
  // first frame. The order in which children are created is part of the contract: the display and
  // the tests both pick several of them by index.
  void Build(Scene& scene) {
    auto& manager = scene.CreateObject("AudioManager").AddComponent<AudioManager>();
    ConfigureDefaultSounds(manager, engine_.Audio());
    SceneObject& hud = scene.CreateObject("UIGameScene");
    ui_ = &hud.AddComponent<UIGameScene>();
    ui_->uiSkillSelectionActive = skillButtonShown_;
    SceneObject& marks = hud.CreateChild("Marks");
    for (int i = 0; i < 3; ++i) Animated(marks, "Mark" + std::to_string(i));
    ui_->uiEnemiesDefeatedCount = &marks;
    SceneObject* segments[3];
    for (int k = 0; k < 3; ++k) {
      // The names run from 01 to 03 while the array runs from 0 to 2. Each segment also gets a
      // child with a player of its own, because lighting a segment plays a second clip on that
      // child.
      segments[k] = &Animated(hud, "UISkillSelectionEnergy0" + std::to_string(k + 1));
      Animated(*segments[k], "Glow");
    }
    ui_->uiSkillSelectionEnergyImage01 = segments[0];
    ui_->uiSkillSelectionEnergyImage02 = segments[1];
    ui_->uiSkillSelectionEnergyImage03 = segments[2];
    ui_->uiEnergySkillIcon = AnimatedImage(hud, "EnergyIcon").GetComponent<platform::Image>();
    ui_->uiEnemiesIcon = AnimatedImage(hud, "EnemiesIcon").GetComponent<platform::Image>();
    ui_->uiSkillAlert = AnimatedImage(hud, "SkillAlert").GetComponent<platform::Image>();
    ui_->uiEnemiesAlert = AnimatedImage(hud, "EnemiesAlert").GetComponent<platform::Image>();
    SceneObject& alert = Animated(hud, "Alert");
    ui_->uiAlertMessageText = &alert.CreateChild("Text").AddComponent<platform::TextLabel>();
    // Starts hidden, so an alert has to activate the object itself before its clip can be seen.
    alert.SetActive(false);
    ui_->uiAlertMessage = &alert;
    SceneObject& intro = Animated(hud, "Intro");
    // Index 0 is only a placeholder that keeps the title at index 1 and the subtitle at index 2.
    // The title's starting text is a marker: if it is still there after a banner call, no title
    // was written.
    intro.CreateChild("Background");
    intro.CreateChild("Title").AddComponent<platform::TextLabel>().SetText("unchanged");
    intro.CreateChild("Subtitle").AddComponent<platform::TextLabel>();
    ui_->uiIntro = &intro;
    ui_->uiStepsCounter = &hud.CreateChild("Steps").AddComponent<platform::TextLabel>();
    SceneObject& skill = AnimatedImage(hud, "SkillButton");
    // The order gives index 0 to the frame, 1 to the icon and 2 to the object whose player shows
    // the chosen or unchosen state.
    skill.CreateChild("Frame");
    ui_->uiSkillSelectionImage = &skill.CreateChild("Icon").AddComponent<platform::Image>();
    Animated(skill, "Active");
    ui_->uiSkillSelectionButton = &skill;
    SceneObject& undo = Animated(hud, "Undo");
    undo.AddComponent<platform::Button>();
    auto& undoLook = undo.AddComponent<UIGeneralButtonCorner>();
    // The corner button plays its intro through this field, so it gets the player that sits on the
    // same object.
    undoLook.buttonAnimator = undo.GetComponent<AnimationPlayer>();
    ui_->uiUndoButton = &undo;
    SceneObject& cancel = hud.CreateChild("Cancel");
    cancel.AddComponent<platform::Button>();
    cancel.AddComponent<UIGeneralButtonHex>();
    ui_->uiCancelSkillButton = &cancel;
    SceneObject& treasure = hud.CreateChild("Treasure");
    // The icon must be child 0 and the container child 1; the two are animated at different
    // moments.
    AnimatedImage(treasure, "TreasureIcon");
    Animated(treasure, "TreasureContainer");
    ui_->uiTreasure = &treasure;
    SceneObject& feedback = hud.CreateChild("Feedback");
    // Top is child 0 and bottom child 1, and each has its own clip for good and for bad feedback.
    AnimatedImage(feedback, "Top");
    AnimatedImage(feedback, "Bottom");
    ui_->uiActionsFeedback = &feedback;
    SceneObject& undoCover = Animated(hud, "UndoCover");
    undoCover.SetActive(false);
    ui_->uiUndoCover = &undoCover;
    SceneObject& defeated = AnimatedImage(hud, "DefeatedCover");
    // The text has its own colour apart from the cover's image, so it also starts opaque to show
    // that stopping the feedback fades both.
    defeated.CreateChild("Text").AddComponent<platform::TextLabel>().SetColor({1, 1, 1, 1});
    defeated.SetActive(false);
    ui_->uiDefeatedCover = &defeated;
  }

  static AnimationPlayer& PlayerOf(SceneObject* object) {
    return *object->GetComponent<AnimationPlayer>();
  }
  static const std::string& StateOf(SceneObject* object) {
    return PlayerOf(object).CurrentStateName();
  }
  // Marks count from 0, unlike the segments below, which count from 1 as their names do.
  SceneObject* Mark(int i) const { return ui_->uiEnemiesDefeatedCount->Child(i); }
  SceneObject* Segment(int k) const {
    SceneObject* segments[] = {ui_->uiSkillSelectionEnergyImage01,
                               ui_->uiSkillSelectionEnergyImage02,
                               ui_->uiSkillSelectionEnergyImage03};
    return segments[k - 1];
  }
  // Reads the display's own flag for segment k, from 1 to 3, so the tests can compare the flag
  // with the clip that is really playing.
  bool Lit(int k) const {
    const bool lit[] = {ui_->energyImageAnimationVerifier01, ui_->energyImageAnimationVerifier02,
                        ui_->energyImageAnimationVerifier03};
    return lit[k - 1];
  }
  // Counts over the whole recording since the engine was made, not since the last call. A test
  // that plays a sound repeatedly must therefore expect a growing total.
  int Plays(std::string_view sound) {
    int count = 0;
    for (const auto& event : engine_.Audio().Recorder()->Events()) {
      if (event.kind == platform::AudioEventKind::Play && event.clipName == sound) ++count;
    }
    return count;
  }
  int Stops(std::string_view sound) {
    int count = 0;
    for (const auto& event : engine_.Audio().Recorder()->Events()) {
      if (event.kind == platform::AudioEventKind::Stop && event.clipName == sound) ++count;
    }
    return count;
  }
  // The tests compare the returned pointer with the one an image holds, so they rely on the same
  // path giving the same sprite object each time.
  const platform::Sprite* Sprite(std::string_view path) {
    return engine_.GetResources().LoadSprite(path);
  }

  // Players hold a pointer to this set. Members are destroyed in reverse order, so declaring it
  // before engine_ keeps the clips alive until the engine and its scene are gone.
  platform::AnimationSet clips_ = HudClips();
  bool skillButtonShown_ = true;
  Engine engine_;
  UIGameScene* ui_ = nullptr;
};

TEST_F(UIGameSceneTest, SceneStartGreysUndoHidesCancelAndFindsThePlayers) {
  EXPECT_FALSE(ui_->uiUndoButton->GetComponent<platform::Button>()->Interactable());
  EXPECT_FALSE(ui_->uiCancelSkillButton->GetComponent<platform::Button>()->Interactable());
  EXPECT_EQ(ui_->uiEnergySkillIconAnimator, &PlayerOf(&ui_->uiEnergySkillIcon->Owner()));
  EXPECT_EQ(ui_->uiAlertMessageAnimator, &PlayerOf(ui_->uiAlertMessage));
  EXPECT_TRUE(ui_->uiSkillSelectionButton->ActiveSelf());

  // Activation replays the button's intro once per deactivation.
  ui_->UndoButtonActivate();
  EXPECT_TRUE(ui_->uiUndoButton->GetComponent<platform::Button>()->Interactable());
  EXPECT_EQ(StateOf(ui_->uiUndoButton), "UIButtonCorner_Start");
  engine_.RunFrames(6);
  ui_->UndoButtonActivate();
  // Six frames at sixty a second are a tenth of the one-second clip. A second activation without a
  // deactivation in between must leave that progress alone; a replay would have set the time back
  // to 0.
  EXPECT_GT(PlayerOf(ui_->uiUndoButton).NormalizedTime(), 0);
}

// Uses a bare engine instead of the fixture because the flag has to be false before the first
// frame. Only the flag and the button are set, so the start must also get by with the other fields
// at their defaults.
TEST(UIGameSceneSetUpTest, SkillButtonHiddenForTheLevelWhenTheSceneSaysSo) {
  Engine engine;
  UIGameScene* ui = nullptr;
  engine.Scenes().AddScene("Hud", [&ui](Scene& scene) {
    SceneObject& hud = scene.CreateObject("UIGameScene");
    ui = &hud.AddComponent<UIGameScene>();
    ui->uiSkillSelectionActive = false;
    ui->uiSkillSelectionButton = &hud.CreateChild("SkillButton");
  });
  engine.Scenes().LoadSceneNow("Hud");
  engine.RunFrames(1);
  EXPECT_FALSE(ui->uiSkillSelectionButton->ActiveSelf());
}

TEST_F(UIGameSceneTest, EnemyMarksGoOutFromTheLastAndComeBackOnUndo) {
  ui_->EnemiesDefeatedCountSetUp(3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(StateOf(Mark(i)), "UIGameSceneBarEnemyCount_Start");

  // The arguments are the enemies defeated and the goal. With 1 of 3 defeated, 3 - 1 = 2 marks
  // stay lit, counted from the front, so only the last one goes out. Mark 1 must keep its start
  // state, which shows that unchanged marks get no new clip.
  ui_->EnemiesDefeatedUIUpdate(1, 3);
  EXPECT_EQ(ui_->enemiesDefeatedVerifiers, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(StateOf(Mark(1)), "UIGameSceneBarEnemyCount_Start");
  EXPECT_EQ(StateOf(Mark(2)), "UIGameSceneBarEnemyCount_Off");

  ui_->EnemiesDefeatedUIUpdate(0, 3);
  EXPECT_EQ(ui_->enemiesDefeatedVerifiers, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(StateOf(Mark(2)), "UIGameSceneBarEnemyCount_On");

  // More defeated than needed puts every mark out; a goal above the marks set up is cut.
  ui_->EnemiesDefeatedUIUpdate(5, 3);
  EXPECT_EQ(ui_->enemiesDefeatedVerifiers, (std::vector<bool>{false, false, false}));
  // The goal of 7 is cut to the 3 marks before the subtraction, leaving 3 - 1 = 2 lit. Uncut, 7 -
  // 1 = 6 would light all three.
  ui_->EnemiesDefeatedUIUpdate(1, 7);
  EXPECT_EQ(ui_->enemiesDefeatedVerifiers, (std::vector<bool>{true, true, false}));
}

TEST_F(UIGameSceneTest, TurnCounterShowsTwoDigitsClampedToTheDisplay) {
  struct Case {
    int turns, limit;
    const char* shown;
  };
  // The turn number is held between 0 and 99, so -1 shows as 00 and 120 as 99. The limit is only
  // padded to two digits: 8 becomes 08, while 100 is shown whole.
  for (const Case c :
       {Case{-1, 8, "00 / 08"}, Case{7, 25, "07 / 25"}, Case{98, 47, "98 / 47"},
        Case{99, 47, "99 / 47"}, Case{120, 47, "99 / 47"}, Case{3, 100, "03 / 100"}}) {
    ui_->UpdateStepCounter(c.turns, c.limit);
    EXPECT_EQ(ui_->uiStepsCounter->Text(), c.shown) << c.turns << " " << c.limit;
  }
}

// Past the limit the challenge medal is lost, and the counter says so by its look; an undo back
// under the limit brings the usual look back.
TEST_F(UIGameSceneTest, TurnCounterChangesLookPastTheChallengeLimit) {
  struct Case {
    int turns, limit;
    bool past;
  };
  // Reaching the limit is still fine: 8 of 8 keeps the usual look and 9 of 8 loses it. The order
  // matters, since 7 of 8 comes after two cases past the limit and so proves that the look is
  // restored.
  for (const Case c : {Case{0, 8, false}, Case{8, 8, false}, Case{9, 8, true}, Case{120, 47, true},
                       Case{7, 8, false}, Case{1, 0, true}}) {
    SCOPED_TRACE(std::to_string(c.turns) + " / " + std::to_string(c.limit));
    ui_->UpdateStepCounter(c.turns, c.limit);
    const platform::Color text = ui_->uiStepsCounter->GetColor();
    // Compares two truth values, so it fails in both directions: when the red is missing past the
    // limit and when it shows too early. Green and blue must both drop for the look to count as
    // red.
    EXPECT_EQ(text.g < 0.9f && text.b < 0.9f, c.past) << "ember red past the limit";
    EXPECT_EQ(text.a, 1);
  }
}

TEST_F(UIGameSceneTest, EnergyBarLightsExactlyTheSegmentsOfTheValueAnimatingEachChangeOnce) {
  // From one value to the next: segments 1..value lit, the others out; a segment whose look does
  // not change keeps playing where it was.
  const std::vector<int> values = {3, 0, 2, 3, 1, 2, 2, 0, 1, 3, 2, 1, 0};
  // Last clip expected on each segment, empty while none has played. Entry 0 is spare, so that k
  // can be the index.
  std::vector<std::string> shown(4);
  for (int value : values) {
    SCOPED_TRACE("energy " + std::to_string(value));
    ui_->UIUpdateEnergyIndicatorImages(value);
    for (int k = 1; k <= 3; ++k) {
      const bool lit = k <= value;
      EXPECT_EQ(Lit(k), lit) << "segment " << k;
      const std::string expected = std::string("UIGameSceneBarSkillContainerEnergy") +
                                   (lit ? "Start0" : "End0") + std::to_string(k);
      if (!lit && shown[k].empty()) {
        EXPECT_EQ(StateOf(Segment(k)), "") << "segment " << k;
        continue;
      }
      EXPECT_EQ(StateOf(Segment(k)), expected) << "segment " << k;
      const bool changed = expected != shown[k];
      // A clip that has just been started stands at 0, while one left alone has moved on by the
      // frames run at the end of each round. Thirteen rounds of 3 frames make 39, less than the 60
      // of a clip, so no clip reaches its end and blurs the difference.
      EXPECT_EQ(PlayerOf(Segment(k)).NormalizedTime() == 0, changed) << "segment " << k;
      shown[k] = expected;
    }
    EXPECT_EQ(ui_->uiEnergySkillIconVerifier, value > 0);
    EXPECT_EQ(StateOf(&ui_->uiEnergySkillIcon->Owner()),
              value > 0 ? "UIGameSceneIconEnergyOnStart" : "UIGameSceneIconEnergyOff");
    EXPECT_EQ(ui_->prevoiusEnergyValue, value);
    engine_.RunFrames(3);
  }
  // The child's clip was started when segment 1 was lit and is still its current state, although
  // the last value, 0, put the segment out.
  EXPECT_EQ(StateOf(Segment(1)->Child(0)), "UIGameSceneBarSkillEnergyOn");
}

TEST_F(UIGameSceneTest, ChosenSkillShowsItsIconAfterAFifthOfASecondWithItsLoop) {
  ui_->UIUpdateSkillSelectedImage(HeroSpecialSkillsList::stunSpark);
  EXPECT_EQ(StateOf(ui_->uiSkillSelectionButton->Child(2)), "UIGameSceneSkillSelectionActive");
  EXPECT_EQ(Plays("Hero_SpecialSkill_Active_Start"), 1);
  EXPECT_EQ(Plays("Hero_SpecialSkill_Active_Single_Loop"), 1);
  // The delay of 0.2 s is 12 frames at sixty a second, so after 11 the icon must still be missing
  // and the twelfth brings it. The sounds and the clip above do not wait.
  engine_.RunFrames(11);
  EXPECT_EQ(ui_->uiSkillSelectionImage->GetSprite(), nullptr);
  engine_.RunFrames(1);
  EXPECT_EQ(ui_->uiSkillSelectionImage->GetSprite(), Sprite("UI/GameScene/gameSceneSkill03Icon"));

  ui_->UIUpdateSkillSelectedImageOff(HeroSpecialSkillsList::stunSpark, true);
  EXPECT_EQ(StateOf(ui_->uiSkillSelectionButton->Child(2)), "UIGameSceneSkillSelectionOff");
  // Turning off mirrors turning on: the clip changes at once and the empty icon returns after 0.2
  // s. The loop is checked later, 0.8 s after the call, by when it must have been stopped exactly
  // once.
  engine_.RunFor(0.2);
  EXPECT_EQ(ui_->uiSkillSelectionImage->GetSprite(), Sprite("UI/GameScene/gameSceneSkill00Icon"));
  engine_.RunFor(0.6);
  EXPECT_EQ(Stops("Hero_SpecialSkill_Active_Single_Loop"), 1);
}

TEST_F(UIGameSceneTest, NoSkillNeitherStartsTheLoopNorIsTurnedOff) {
  // Nothing turns a loop started for "none" off again.
  ui_->UIUpdateSkillSelectedImage(HeroSpecialSkillsList::none);
  engine_.RunFor(0.2);
  EXPECT_EQ(Plays("Hero_SpecialSkill_Active_Single_Loop"), 0);
  EXPECT_EQ(StateOf(ui_->uiSkillSelectionButton->Child(2)), "");
  EXPECT_EQ(ui_->uiSkillSelectionImage->GetSprite(), Sprite("UI/GameScene/gameSceneSkill00Icon"));

  // The scene start leaves the cancel button off, so it is switched on first. If it is still on
  // afterwards, turning off "none" returned without touching the button.
  ui_->uiCancelSkillButton->GetComponent<UIGeneralButtonHex>()->ButtonStartSetUp();
  ui_->UIUpdateSkillSelectedImageOff(HeroSpecialSkillsList::none, true);
  EXPECT_TRUE(ui_->uiCancelSkillButton->GetComponent<platform::Button>()->Interactable());
  EXPECT_EQ(StateOf(ui_->uiSkillSelectionButton->Child(2)), "");
}

TEST_F(UIGameSceneTest, TreasureIconLightsAndGoesOutAfterItsContainer) {
  SceneObject* icon = ui_->uiTreasure->Child(0);
  SceneObject* container = ui_->uiTreasure->Child(1);
  // The sequence runs up to its first wait inside StartSequence, so the container can be checked
  // with no frame in between. The icon follows 12 frames later. Passing true keeps the chest sound
  // silent, and passing false below plays it.
  ui_->StartSequence(ui_->UITreasureObtainedAnimation("TreasureEarned_Start", true));
  EXPECT_EQ(StateOf(container), "TreasureContainerOn");
  EXPECT_EQ(Plays("GameScene_TreasureChestActiveAnimation"), 0);
  engine_.RunFrames(11);
  EXPECT_EQ(StateOf(icon), "");
  engine_.RunFrames(1);
  EXPECT_EQ(StateOf(icon), "TreasureEarned_Start");

  ui_->StartSequence(ui_->UITreasureObtainedAnimation("TreasureEarned_Start", false));
  EXPECT_EQ(Plays("GameScene_TreasureChestActiveAnimation"), 1);

  // Unlike the calls above, the argument names a sprite and not a clip. After the delay the icon's
  // player is switched off and the still picture is set in its place.
  ui_->StartSequence(ui_->UITreasureLostAnimation("TreasureIcon_NotObtained"));
  EXPECT_EQ(StateOf(container), "TreasureContainerOff");
  EXPECT_EQ(Plays("GameScene_Treasure_Lost"), 1);
  engine_.RunFor(0.2);
  EXPECT_FALSE(PlayerOf(icon).Enabled());
  EXPECT_EQ(icon->GetComponent<platform::Image>()->GetSprite(),
            Sprite("Sprites/Treasure/TreasureIcon/TreasureIcon_NotObtained"));
}

TEST_F(UIGameSceneTest, EachAlertShowsItsTextInBothLanguagesAndMarksItsIcon) {
  // One alert: the call that raises it, the text key it must show and the bar icon it must mark,
  // or null when it marks none. The lambdas capture nothing, so they convert to the plain function
  // pointer.
  struct Case {
    void (*raise)(UIGameScene&);
    const char* key;
    SceneObject* mark;
  };
  SceneObject* skillMark = &ui_->uiSkillAlert->Owner();
  SceneObject* enemiesMark = &ui_->uiEnemiesAlert->Owner();
  const Case cases[] = {
      {[](UIGameScene& ui) { ui.AlertMessageNotEnoughEnergy(); }, "UIGAMESCENE_ALERTS_ENERGY",
       skillMark},
      {[](UIGameScene& ui) { ui.AlertMessageGoal(); }, "UIGAMESCENE_ALERTS_GOAL", enemiesMark},
      {[](UIGameScene& ui) { ui.AlertMessageUndo(); }, "UIGAMESCENE_ALERTS_UNDO", nullptr},
      {[](UIGameScene& ui) { ui.AlertMessageEnemyCantStation(); }, "UIGAMESCENE_ALERTS_ENEMYMOVE",
       nullptr},
      {[](UIGameScene& ui) { ui.AlertMessageEnemyIsStunned(); }, "UIGAMESCENE_ALERTS_ENEMYSTUNNED",
       nullptr},
      {[](UIGameScene& ui) { ui.AlertMessageNoEnemyAtPosition(); }, "UIGAMESCENE_ALERTS_NOENEMY",
       nullptr},
  };
  int sounds = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Both icons are switched off before each alert, so an enabled player afterwards shows which
    // one this alert marked and not one left from the round before.
    PlayerOf(skillMark).SetEnabled(false);
    PlayerOf(enemiesMark).SetEnabled(false);
    engine_.RunFrames(5);  // the previous alert is still showing
    c.raise(*ui_);
    EXPECT_TRUE(ui_->uiAlertMessage->ActiveSelf());
    EXPECT_EQ(StateOf(ui_->uiAlertMessage), "UIGameSceneAlertMessageWarning");
    EXPECT_EQ(PlayerOf(ui_->uiAlertMessage).NormalizedTime(), 0);
    EXPECT_EQ(ui_->uiAlertMessageText->Key(), c.key);
    for (int locale : {0, 1}) {
      // The language changes while the alert is already up, so the label has to follow without
      // being raised again. Text equal to its key would mean that no translation was found.
      engine_.Strings().SelectLocale(locale);
      EXPECT_NE(ui_->uiAlertMessageText->Text(), c.key) << "locale " << locale;
    }
    engine_.Strings().SelectLocale(0);
    for (SceneObject* mark : {skillMark, enemiesMark}) {
      EXPECT_EQ(PlayerOf(mark).Enabled(), mark == c.mark);
    }
    if (c.mark != nullptr) {
      EXPECT_EQ(StateOf(c.mark), "UIGameSceneBarsAlertsOn");
    }
    EXPECT_EQ(Plays("UI_Alert_Message"), ++sounds);
  }
  ui_->AlertMessageDeactivate();
  EXPECT_FALSE(ui_->uiAlertMessage->ActiveSelf());
  EXPECT_FALSE(PlayerOf(ui_->uiAlertMessage).Enabled());
}

TEST_F(UIGameSceneTest, LevelBannerNamesAreaAndLevelWithinIt) {
  struct Case {
    int level;
    const char* en;
    const char* es;
  };
  auto* title = ui_->uiIntro->Child(1)->GetComponent<platform::TextLabel>();
  int sounds = 0;
  for (const Case c :
       {Case{51, "unchanged", "unchanged"}, Case{1, "Level 1 - 1", "Nivel 1 - 1"},
        Case{10, "Level 1 - 10", "Nivel 1 - 10"}, Case{11, "Level 2 - 1", "Nivel 2 - 1"},
        Case{23, "Level 3 - 3", "Nivel 3 - 3"}, Case{50, "Level 5 - 10", "Nivel 5 - 10"}}) {
    for (int locale : {0, 1}) {
      engine_.Strings().SelectLocale(locale);
      ui_->UIIntroAnimationStart(c.level);
      EXPECT_EQ(title->Text(), locale == 0 ? c.en : c.es) << c.level;
      EXPECT_EQ(StateOf(ui_->uiIntro), "UIGameSceneIntro_Start");
      EXPECT_EQ(Plays("GameScene_SceneStarts"), ++sounds);
    }
  }
  ui_->UISkillObtainedAnimationStart();
  EXPECT_EQ(title->Key(), "UIGAMESCENE_INTRO_SKILLOBTAINED_01");
  EXPECT_EQ(ui_->uiIntro->Child(2)->GetComponent<platform::TextLabel>()->Key(),
            "UIGAMESCENE_INTRO_SKILLOBTAINED_02");
  EXPECT_NE(title->Text(), "UIGAMESCENE_INTRO_SKILLOBTAINED_01");
}

TEST_F(UIGameSceneTest, NegativeFeedbackShowsTheDefeatCoverAfterItsDelayUntilStopped) {
  SceneObject* top = ui_->uiActionsFeedback->Child(0);
  SceneObject* bottom = ui_->uiActionsFeedback->Child(1);
  const platform::SequenceRef feedback = ui_->StartSequence(ui_->UIActionsFeedback(0.2f, false));
  engine_.RunFrames(11);
  EXPECT_FALSE(ui_->uiDefeatedCover->ActiveSelf());
  engine_.RunFrames(1);
  EXPECT_TRUE(ui_->uiDefeatedCover->ActiveSelf());
  EXPECT_EQ(StateOf(ui_->uiDefeatedCover), "UIGameSceneDefeatedCover_Start");
  EXPECT_EQ(StateOf(top), "UIGameSceneActionsFeedbackNegative");
  EXPECT_EQ(StateOf(bottom), "UIGameSceneActionsFeedbackNegativeBottom");
  // It lasts as long as the top clip (1 s here).
  engine_.RunFor(0.95);
  EXPECT_TRUE(feedback.IsRunning());
  engine_.RunFor(0.1);
  EXPECT_FALSE(feedback.IsRunning());

  // The sequence has already ended here, so the cover stays up until it is stopped explicitly.
  // Stopping also switches the players off and makes the images transparent.
  ui_->UIActionsFeedbackStop();
  EXPECT_FALSE(ui_->uiDefeatedCover->ActiveSelf());
  for (SceneObject* object : {top, bottom, ui_->uiDefeatedCover}) {
    EXPECT_FALSE(PlayerOf(object).Enabled());
    EXPECT_EQ(object->GetComponent<platform::Image>()->GetColor().a, 0);
  }
  EXPECT_EQ(ui_->uiDefeatedCover->Child(0)->GetComponent<platform::TextLabel>()->GetColor().a, 0);

  // With no delay one frame is enough. Good feedback uses the same two images but must leave the
  // defeat cover hidden.
  ui_->StartSequence(ui_->UIActionsFeedback(0, true));
  engine_.RunFrames(1);
  EXPECT_EQ(StateOf(top), "UIGameSceneActionsFeedbackPositive");
  EXPECT_FALSE(ui_->uiDefeatedCover->ActiveSelf());
}

TEST_F(UIGameSceneTest, UndoCoverRestartsEachTime) {
  ui_->UiUndoCoverAnimation();
  EXPECT_TRUE(ui_->uiUndoCover->ActiveSelf());
  EXPECT_EQ(StateOf(ui_->uiUndoCover), "UIGameSceneUndoCover_Start");
  engine_.RunFrames(10);
  ui_->UiUndoCoverAnimation();
  // Ten frames had moved the clip on, so a time of 0 proves that the second call restarted a cover
  // that was still showing.
  EXPECT_EQ(PlayerOf(ui_->uiUndoCover).NormalizedTime(), 0);
}

}  // namespace
}  // namespace skarnwell
