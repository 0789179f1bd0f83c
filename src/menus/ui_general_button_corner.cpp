/*
 * Switches a corner button between its looks by setting the same few things each time: whether the
 * animator runs, the background's sprite and tint, and the icon's colour. Pointer events pass an
 * interactable test first and then call the public look methods, which make no such test when
 * called directly. Still looks turn the animator off and set a fixed sprite; animated ones turn it
 * on and play a state. A missing animator, image, platform button or audio manager just means that
 * its part is skipped.
 */
#include "menus/ui_general_button_corner.h"

#include "audio/audio_manager.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"

namespace skarnwell {

namespace {

constexpr std::string_view kRestingSprite =
    "UI/General/UIButtonCorners/UIButtonCorners_OnEnter/UIButtonCorners_OnEnter_00";

void PlayButtonSound(std::string_view name) {
  if (AudioManager::instance != nullptr) AudioManager::instance->PlaySound(name);
}

void SetPlayerEnabled(platform::AnimationPlayer* player, bool enabled) {
  if (player != nullptr) player->SetEnabled(enabled);
}

void SetImageColour(platform::Image* image, platform::Color colour) {
  if (image != nullptr) image->SetColor(colour);
}

}  // namespace

platform::Button* UIGeneralButtonCorner::PlatformButton() const {
  return Owner().GetComponent<platform::Button>();
}

bool UIGeneralButtonCorner::IsInteractable() const {
  const platform::Button* button = PlatformButton();
  return button == nullptr || button->Interactable();
}

void UIGeneralButtonCorner::SetInteractable(bool interactable) {
  if (platform::Button* button = PlatformButton()) button->SetInteractable(interactable);
}

void UIGeneralButtonCorner::SetBackground(std::string_view spritePath, platform::Color colour) {
  if (buttonBackground == nullptr) return;
  auto* image = buttonBackground->GetComponent<platform::Image>();
  if (image == nullptr) return;
  // Looks that have just started an animator state pass an empty path, so only the tint changes
  // and no still sprite is set over the animation.
  if (!spritePath.empty()) image->SetSprite(GetEngine().GetResources().LoadSprite(spritePath));
  image->SetColor(colour);
}

void UIGeneralButtonCorner::HideIndicator() {
  SetPlayerEnabled(buttonIndicationAnimator, false);
  if (buttonIndicationImage != nullptr) {
    buttonIndicationImage->SetColor(buttonIndicationImage->GetColor().WithAlpha(0));
  }
}

void UIGeneralButtonCorner::PlayState(std::string_view state) {
  if (buttonAnimator != nullptr) buttonAnimator->Play(state);
}

void UIGeneralButtonCorner::OnPointerEnter() {
  if (IsInteractable()) ButtonSelectedActions();
}

void UIGeneralButtonCorner::OnPointerExit() {
  if (IsInteractable()) ButtonDeselectedActions();
}

void UIGeneralButtonCorner::OnPointerDown() {
  if (IsInteractable()) ButtonOnDownActions();
}

void UIGeneralButtonCorner::OnPointerClick() {
  // A tab gets its click look from the level selection, which also deselects the other tabs.
  if (IsInteractable() && !buttonTabVerifier) ButtonOnClickAnimation();
}

void UIGeneralButtonCorner::ButtonSelectedActions() {
  // Turned on before Play, because the resting, pressed and start looks all leave the animator
  // off.
  SetPlayerEnabled(buttonAnimator, true);
  PlayState("UIButtonCorner_OnEnter");
  SetBackground({}, selectedSpecialButtonColor);
  SetImageColour(buttonImage, colorPurple);
  PlayButtonSound("UI_MainButton_Highlithed");
}

void UIGeneralButtonCorner::ButtonDeselectedActions() {
  SetPlayerEnabled(buttonAnimator, false);
  SetBackground(kRestingSprite, colorWhite);
  SetImageColour(buttonImage, colorWhite);
  // A chosen tab is not interactable, so OnPointerExit() skips it; it returns to rest only through
  // a direct call, which also lifts the lock set by ButtonOnClickAnimation().
  if (buttonTabVerifier) SetInteractable(true);
}

void UIGeneralButtonCorner::ButtonOnDownActions() {
  SetPlayerEnabled(buttonAnimator, false);
  SetBackground("UI/General/UIButtonCorners/UIButtonCorners_OnDown/UIButtonCorners_OnDown",
                colorWhite);
  SetImageColour(buttonImage, colorPurple);
}

void UIGeneralButtonCorner::ButtonOnClickAnimation() {
  SetPlayerEnabled(buttonAnimator, false);
  // On an inactive object the click look ends here with the animator off: no colour change, no
  // sound, and a tab is not locked.
  if (!Owner().ActiveInHierarchy()) return;
  SetPlayerEnabled(buttonAnimator, true);
  PlayState("UIButtonCorner_OnClick");
  SetImageColour(buttonImage, colorPurple);
  if (buttonTabVerifier) {
    SetBackground({}, colorGreen);
    // With the platform button locked, enter, exit and press events fail IsInteractable() and
    // cannot replace the green look.
    SetInteractable(false);
  }
  PlayButtonSound("UI_CornerButton_Highlighted");
}

// Leaves the icon at alpha 0, so ButtonStartAnimation() has to follow to make it visible.
void UIGeneralButtonCorner::ButtonStartSetUp() {
  SetPlayerEnabled(buttonAnimator, false);
  SetBackground("UI/General/UIButtonCorners/UIButtonCorners_Start/UIButtonCorners_Start_00",
                colorWhite);
  SetImageColour(buttonImage, colorTransparent);
  HideIndicator();
}

void UIGeneralButtonCorner::ButtonStartAnimation() {
  SetPlayerEnabled(buttonAnimator, true);
  PlayState("UIButtonCorner_Start");
  SetPlayerEnabled(buttonIndicationAnimator, true);
  if (buttonIndicationAnimator != nullptr) buttonIndicationAnimator->Play("UIButtonIndicator_Show");
  SetImageColour(buttonImage, colorWhite);
}

void UIGeneralButtonCorner::ButtonOnPressedAnimation() {
  // The off and on pair restarts the animator, so a second press during the animation shows again.
  SetPlayerEnabled(buttonAnimator, false);
  SetPlayerEnabled(buttonAnimator, true);
  PlayState("UIButtonCorner_OnPressed");
  SetImageColour(buttonImage, colorWhite);
  PlayButtonSound("UI_CornerButton_Highlighted");
}

void UIGeneralButtonCorner::ButtonDeactivation() {
  // Cleared so that the next ButtonActivation() gets past its guard.
  buttonActivationVerifier = false;
  SetPlayerEnabled(buttonAnimator, false);
  SetBackground(kRestingSprite, colorSemiTransparent);
  SetImageColour(buttonImage, colorSemiTransparent);
  HideIndicator();
  SetInteractable(false);
}

void UIGeneralButtonCorner::ButtonActivation() {
  // The flag starts false, so the first call plays the intro even with no deactivation before it.
  // Then activate, activate plays it once, while activate, deactivate, activate plays it twice.
  if (buttonActivationVerifier) return;
  SetInteractable(true);
  ButtonStartSetUp();
  ButtonStartAnimation();
  buttonActivationVerifier = true;
}

}  // namespace skarnwell
