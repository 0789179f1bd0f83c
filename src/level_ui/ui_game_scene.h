#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "level_ui/defeat_causes.h"
#include "level_ui/hud_arrangement.h"
#include "level_ui/panel_arrangement.h"
#include "platform/behaviour.h"
#include "platform/sequence.h"
#include "rules/hero_skill_list.h"

namespace platform {
class AnimationPlayer;
class Image;
class SceneObject;
class TextLabel;
}  // namespace platform

namespace skarnwell {

class CameraManager;
class Hero;

// The level's heads-up display on "UIGameScene": banner, turn counter, enemy marks, energy bar,
// selected skill, treasure icon, alerts, covers and the skill, cancel, undo and pause buttons.
// Other classes call it; its buttons relay to the hero. Texts: "Strings_UIGameScene".
class UIGameScene : public platform::Behaviour {
 public:
  // The display's and the level menu's texts.
  static constexpr const char* kStringTable = "Strings_UIGameScene";

  // Opens the skill panel; child 2 carries the selected-skill frame's player.
  platform::SceneObject* uiSkillSelectionButton = nullptr;
  platform::SceneObject* uiUndoButton = nullptr;         // UIGeneralButtonCorner
  platform::SceneObject* uiPauseButton = nullptr;        // UIGeneralButtonCorner
  platform::SceneObject* uiCancelSkillButton = nullptr;  // UIGeneralButtonHex
  // One child per enemy to defeat, each with a player.
  platform::SceneObject* uiEnemiesDefeatedCount = nullptr;
  platform::SceneObject* uiAlertMessage = nullptr;
  // Children 0 and 1: images with players.
  platform::SceneObject* uiActionsFeedback = nullptr;
  // Child 0: treasure icon; child 1: its container.
  platform::SceneObject* uiTreasure = nullptr;
  // Level banner; child 1 title label, child 2 subtitle label.
  platform::SceneObject* uiIntro = nullptr;
  platform::TextLabel* uiStepsCounter = nullptr;
  platform::Image* uiSkillSelectionImage = nullptr;
  // The energy segments "UISkillSelectionEnergy01" ... "03".
  platform::SceneObject* uiSkillSelectionEnergyImage01 = nullptr;
  platform::SceneObject* uiSkillSelectionEnergyImage02 = nullptr;
  platform::SceneObject* uiSkillSelectionEnergyImage03 = nullptr;
  // The segment is lit.
  bool energyImageAnimationVerifier01 = false;
  bool energyImageAnimationVerifier02 = false;
  bool energyImageAnimationVerifier03 = false;
  int32_t prevoiusEnergyValue = 0;
  // False hides the skill button for the whole level.
  bool uiSkillSelectionActive = true;
  platform::Image* uiEnergySkillIcon = nullptr;
  platform::Image* uiEnemiesIcon = nullptr;
  platform::AnimationPlayer* uiEnergySkillIconAnimator = nullptr;
  platform::AnimationPlayer* uiEnemiesIconAnimator = nullptr;
  bool uiEnergySkillIconVerifier = false;
  platform::Image* uiSkillAlert = nullptr;
  platform::Image* uiEnemiesAlert = nullptr;
  platform::AnimationPlayer* uiSkillAlertAnimator = nullptr;
  platform::AnimationPlayer* uiEnemiesAlertAnimator = nullptr;
  platform::TextLabel* uiAlertMessageText = nullptr;
  platform::SceneObject* uiUndoCover = nullptr;
  platform::SceneObject* uiDefeatedCover = nullptr;
  platform::AnimationPlayer* uiSceneEffects = nullptr;
  // Per enemy mark: the mark is on (enemy still to defeat).
  std::vector<bool> enemiesDefeatedVerifiers;
  platform::AnimationPlayer* uiAlertMessageAnimator = nullptr;
  Hero* hero = nullptr;

  // Scene start: UIGameSceneElementsSetUp().
  // Arranges the display for the screen at creation, before the first picture.
  void Awake() override;
  void Start() override;
  // Rearranges the display when the screen's shape calls for it.
  void Update() override;

  // Hides the skill button if asked, finds the hero and the players, greys undo, hides cancel.
  void UIGameSceneElementsSetUp();

  // Counters.
  // One lit mark per enemy to defeat.
  void EnemiesDefeatedCountSetUp(int32_t enemiesToDefeat);
  // Marks go out from the last one backwards as enemies fall (and on again after an undo).
  void EnemiesDefeatedUIUpdate(int32_t enemiesDefeatedNumber, int32_t enemiesToDefeat);
  // Shows "07 / 25": turns (0..99) against the challenge limit.
  void UpdateStepCounter(int32_t stepsInLevel, int32_t stepsForChallenge);

  // Energy.
  // Lights segments 1..energyValue and puts out the others, each change animated once.
  void UIUpdateEnergyIndicatorImages(int32_t energyValue);
  // Child 0 of each segment plays "UIGameSceneBarSkillEnergyOn".
  void EnergyBarImagesAnimationReset();
  // Plays a segment's state when its lit flag equals the check, and flips the flag.
  void UIEnergyBarAnimationVerifier(platform::SceneObject* energyBar, bool energyAnimationVerifier,
                                    bool energyAnimationCheck, std::string_view energyAnimation);
  // Restarts the player with the state.
  void IconsIndicatorAnimations(platform::AnimationPlayer* iconAnimator,
                                std::string_view animationName);

  // Selected skill.
  // Shows the chosen skill's icon.
  void UIUpdateSkillSelectedImage(HeroSpecialSkillsList heroSpecialSkillSelected);
  platform::Sequence UIUpdateSkillSelectedImageAndAnimation(std::string skillImage,
                                                            bool playAnimationVerifier);
  // Back to the empty icon when a skill was chosen; hides the cancel button if asked.
  void UIUpdateSkillSelectedImageOff(HeroSpecialSkillsList heroSpecialSkillSelected,
                                     bool hideCancelButtonVerifier);
  platform::Sequence UIUpdateSkillSelectedImageAndAnimationOff(std::string skillImage);
  // Skill button looks, bound to its pointer events (the pressed one also used by commands).
  void UISkillSelectionButtonOnEnterAnimation();
  void UISkillSelectionButtonOnClickAnimation();
  void UISkillSelectionButtonOnPressedAnimation();
  void UISkillSelectionButtonOnDownAnimation();
  void UISkillSelectionButtonOnExitAnimation();

  // Treasure.
  // Lights the treasure icon; no sound when shown at scene start.
  platform::Sequence UITreasureObtainedAnimation(std::string treasureAnimationName,
                                                 bool onSceneStartVerifier);
  // Puts the treasure icon out (undo).
  platform::Sequence UITreasureLostAnimation(std::string treasureIconImage);

  // Alerts.
  // Restarts the alert panel with a key of "Strings_UIGameScene"; animates the icon mark if any.
  void AlertMessageUpdateAndStart(platform::AnimationPlayer* alertIconAnimator,
                                  std::string_view alertStringID);
  void AlertMessageSetUp();
  void AlertEnergyIndicator(platform::AnimationPlayer* indicatorAnimator);
  // Bound to the end of the alert's animation.
  void AlertMessageDeactivate();
  void AlertMessageNotEnoughEnergy();
  void AlertMessageGoal();
  void AlertMessageUndo();
  void AlertMessageEnemyCantStation();
  void AlertMessageEnemyIsStunned();
  void AlertMessageNoEnemyAtPosition();

  // Banners.
  // "Level 3 - 3": the area and the level within it.
  void UIIntroAnimationStart(int32_t levelNumber);
  // The skill-learned banner of the goal sequence.
  void UISkillObtainedAnimationStart();

  // Covers and feedback.
  void UiUndoCoverAnimation();
  void UIDefeatedCoverAnimation();
  void UIDefeatedCoverAnimationStop();
  // The defeat cover's first line names what struck the hero; called before the cover shows.
  void UIDefeatCause(DefeatCauses cause);
  // After the delay, the positive or negative feedback (negative also shows the defeat cover).
  platform::Sequence UIActionsFeedback(float delay, bool Positive);
  void UIActionsFeedbackStop();
  // Restarts the full-screen effects player with the state.
  void uiSceneEffectsAnimation(std::string_view sceneEffectName);

  // Buttons.
  void UndoButtonActivate();
  void UndoButtonDeactivate();
  // Button relays to the hero, only while the input gate is open.
  void InputSpecialSkillUIActivate();
  void InputCancelSpecialSkill();
  void InputPause();
  void InputUndo();

 private:
  // Applies the layout of the screen as it is now.
  void Arrange();
  void KeepBannerWordsOnThePlaque();

  HudArrangement arrangement_;
  PanelArrangement panelArrangement_;
  platform::Screen arrangedFor_{0, 0};  // the screen of the last arrangement
  CameraManager* camera_ = nullptr;
  // Segment 1, 2 or 3; nullptr otherwise.
  platform::SceneObject* EnergySegment(int32_t segment) const;
  // The lit flag of a segment, chosen by the segment's name.
  bool* SegmentLitFlag(const platform::SceneObject* energyBar);
  // Plays the segment's start state if it is unlit.
  void LightSegment(int32_t segment);
  // Plays the segment's end state if it is lit.
  void PutOutSegment(int32_t segment);
  void ShowSkillIcon(std::string_view skillImage);
  // The skill button's own player, enabled with a state or disabled.
  void SkillButtonLook(bool playerEnabled, std::string_view state);
  // Player off, a still sprite at full alpha.
  void SkillButtonStill(std::string_view spritePath);
  void PlayBanner();
  // Seconds of the player's clip of that name; 0 when it has none.
  static float ClipLength(const platform::AnimationPlayer* player, std::string_view clipName);
};

}  // namespace skarnwell
