/*
 * Shows, hides and highlights the hexagonal button, and runs its click. ButtonStartSetUp() makes
 * it interactable and plays the intro; pointer events then change the look until
 * ButtonOnClickAnimation() or ButtonHideSetUp() locks it again. Within this class only
 * ButtonStartSetUp() lifts that lock. The interactable state is kept in the platform button, not
 * in a flag here, so the pointer handlers and the platform button share one state.
 */
#include "menus/ui_general_button_hex.h"

#include "audio/audio_manager.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"

namespace skarnwell {

namespace {

constexpr std::string_view kStartSprite =
    "UI/General/UIButtonHex/UIButtonHex_Start/UIButtonHex_Start_00";

void SetPlayerEnabled(platform::AnimationPlayer* player, bool enabled) {
  if (player != nullptr) player->SetEnabled(enabled);
}

void SetImageColour(platform::Image* image, platform::Color colour) {
  if (image != nullptr) image->SetColor(colour);
}

}  // namespace

platform::Button* UIGeneralButtonHex::PlatformButton() const {
  return Owner().GetComponent<platform::Button>();
}

bool UIGeneralButtonHex::IsInteractable() const {
  const platform::Button* button = PlatformButton();
  return button == nullptr || button->Interactable();
}

void UIGeneralButtonHex::SetInteractable(bool interactable) {
  if (platform::Button* button = PlatformButton()) button->SetInteractable(interactable);
}

void UIGeneralButtonHex::SetBackground(std::string_view spritePath, platform::Color colour) {
  if (buttonBackground == nullptr) return;
  auto* image = buttonBackground->GetComponent<platform::Image>();
  if (image == nullptr) return;
  // ButtonSelectedActions() passes an empty path, so its tint applies to whatever sprite is
  // showing.
  if (!spritePath.empty()) image->SetSprite(GetEngine().GetResources().LoadSprite(spritePath));
  image->SetColor(colour);
}

void UIGeneralButtonHex::HideIndicator() {
  SetPlayerEnabled(buttonIndicationAnimator, false);
  if (buttonIndicationImage != nullptr) {
    buttonIndicationImage->SetColor(buttonIndicationImage->GetColor().WithAlpha(0));
  }
}

void UIGeneralButtonHex::RestartState(std::string_view state) {
  if (buttonAnimator == nullptr) return;
  buttonAnimator->SetEnabled(false);
  buttonAnimator->SetEnabled(true);
  buttonAnimator->Play(state);
}

void UIGeneralButtonHex::OnPointerEnter() {
  if (IsInteractable()) ButtonSelectedActions();
}

void UIGeneralButtonHex::OnPointerExit() {
  if (IsInteractable()) ButtonDeselectedActions();
}

void UIGeneralButtonHex::OnPointerDown() {
  if (IsInteractable()) ButtonOnDownActions();
}

void UIGeneralButtonHex::OnPointerClick() {
  if (!IsInteractable()) return;
  // The click look makes the button not interactable, and the event system clicks the platform
  // button only after this handler: the cancel order would never arrive. So the button is
  // clicked here first; its handler (the cancel order) usually plays the click look itself.
  if (platform::Button* button = PlatformButton()) button->Click();
  // If the button's handler has already called ButtonOnClickAnimation(), the button is locked by
  // now and the look is not started a second time. If nothing locked it, or there is no platform
  // button, the test still passes and the look plays here.
  if (IsInteractable()) ButtonOnClickAnimation();
}

void UIGeneralButtonHex::ButtonSelectedActions() {
  SetPlayerEnabled(buttonAnimator, true);
  if (buttonAnimator != nullptr) buttonAnimator->Play("UIButtonHex_OnEnter");
  SetBackground({}, selectedSpecialButtonColor);
  SetImageColour(buttonImage, colorPurple);
  if (AudioManager::instance != nullptr) {
    AudioManager::instance->PlaySound("UI_CornerButton_Highlighted");
  }
}

void UIGeneralButtonHex::ButtonDeselectedActions() {
  // The animator goes off before the still sprite is set, so the state it was playing does not go
  // on changing the look.
  SetPlayerEnabled(buttonAnimator, false);
  SetBackground("UI/General/UIButtonHex/UIButtonHex_OnEnter/UIButtonHex_OnEnter_01", colorWhite);
  SetImageColour(buttonImage, colorWhite);
}

void UIGeneralButtonHex::ButtonOnDownActions() {
  SetPlayerEnabled(buttonAnimator, false);
  SetBackground("UI/General/UIButtonHex/UIButtonHex_OnDown/UIButtonHex_OnDown", colorWhite);
  SetImageColour(buttonImage, colorPurple);
}

void UIGeneralButtonHex::ButtonOnClickAnimation() {
  if (!Owner().ActiveInHierarchy() && !IsInteractable()) return;
  // Locked before the look changes: a pointer exit after the click fails IsInteractable(), so it
  // cannot put the resting look back.
  SetInteractable(false);
  // Has to come before RestartState(), because it turns the animator off and would stop the click
  // state.
  ButtonOnDownActions();
  RestartState("UIButtonHex_OnClick");
  SetImageColour(buttonImage, colorPurple);
}

// One call is enough to show the button, as it starts the intro itself. The reset must come first:
// it turns both animators off and makes the icon transparent, which would undo the intro.
void UIGeneralButtonHex::ButtonStartSetUp() {
  SetInteractable(true);
  SetPlayerEnabled(buttonAnimator, false);
  SetBackground(kStartSprite, colorWhite);
  SetImageColour(buttonImage, colorTransparent);
  HideIndicator();
  ButtonStartAnimation();
}

// Does not restore the background's tint or the interactable state, so after ButtonHideSetUp() the
// way back is ButtonStartSetUp(), not this method alone.
void UIGeneralButtonHex::ButtonStartAnimation() {
  SetPlayerEnabled(buttonAnimator, true);
  if (buttonAnimator != nullptr) buttonAnimator->Play("UIButtonHex_Start");
  SetPlayerEnabled(buttonIndicationAnimator, true);
  if (buttonIndicationAnimator != nullptr) {
    buttonIndicationAnimator->Play("UIButtonIndicator_ShowLow");
  }
  SetImageColour(buttonImage, colorWhite);
}

// Hides by alpha and leaves the scene object active, so the lock is what keeps pointer events from
// bringing a look back on the invisible button.
void UIGeneralButtonHex::ButtonHideSetUp() {
  SetInteractable(false);
  SetPlayerEnabled(buttonAnimator, false);
  SetBackground(kStartSprite, colorTransparent);
  SetImageColour(buttonImage, colorTransparent);
  HideIndicator();
}

}  // namespace skarnwell
