/*
 * Gives a menu button its looks and sounds for being selected, pointed at and clicked. Update
 * compares the event system's selected object with this one and acts only on a change, remembered
 * in buttonSelectedverifier; the pointer handlers set the same looks directly and clear the
 * selection. ButtonStartSetUp hides the text and ButtonStartAnimation brings it back, so the
 * second belongs after the first.
 */
#include "menus/ui_general_button.h"

#include "audio/audio_manager.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/event_system.h"
#include "platform/resources.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"

namespace skarnwell {

namespace {

void PlayButtonSound(std::string_view name) {
  if (AudioManager::instance != nullptr) AudioManager::instance->PlaySound(name);
}

}  // namespace

void UIGeneralButton::Update() {
  ButtonSelectedVerifier();
}

// An object without a Button component counts as interactable.
bool UIGeneralButton::IsInteractable() const {
  const auto* button = Owner().GetComponent<platform::Button>();
  return button == nullptr || button->Interactable();
}

platform::Image* UIGeneralButton::BackgroundImage() const {
  return buttonBackground != nullptr ? buttonBackground->GetComponent<platform::Image>() : nullptr;
}

void UIGeneralButton::SetBackground(std::string_view spritePath, platform::Color colour) {
  platform::Image* image = BackgroundImage();
  if (image == nullptr) return;
  if (!spritePath.empty()) image->SetSprite(GetEngine().GetResources().LoadSprite(spritePath));
  image->SetColor(colour);
}

void UIGeneralButton::SetTextColour(platform::Color colour) {
  if (buttonText != nullptr) buttonText->SetColor(colour);
}

void UIGeneralButton::SetAnimatorEnabled(bool enabled) {
  if (buttonAnimator != nullptr) buttonAnimator->SetEnabled(enabled);
}

void UIGeneralButton::PlayState(std::string_view state) {
  if (buttonAnimator != nullptr) buttonAnimator->Play(state);
}

void UIGeneralButton::OnPointerEnter() {
  if (!IsInteractable()) return;
  OnPointerEnterActions();
}

void UIGeneralButton::OnPointerExit() {
  if (!IsInteractable()) return;
  OnPointerExitActions();
}

void UIGeneralButton::OnPointerClick() {
  ButtonOnClickSound();
  // The sound has already played, also for a button that is not interactable; true keeps the
  // animation from playing it twice.
  if (IsInteractable()) ButtonOnClickAnimation(true);
}

void UIGeneralButton::OnPointerEnterActions() {
  // Takes the selection away from a keyboard-selected entry, which then falls back next frame.
  DisableButtonsSelection();
  ButtonSelectedActions();
}

void UIGeneralButton::OnPointerExitActions() {
  ButtonDeselectedActions();
  DisableButtonsSelection();
}

void UIGeneralButton::ButtonStartSetUp() {
  // The animator is stopped so that a running clip does not replace the still picture set next.
  SetAnimatorEnabled(false);
  SetBackground("UI/General/UIButtonGeneral/UIButtonGeneral_Start/UIGeneralButton_Start_00",
                colorWhite);
  SetTextColour(colorTransparent);
}

void UIGeneralButton::ButtonStartAnimation() {
  SetAnimatorEnabled(true);
  PlayState("UIButtonGeneral_Start");
  SetTextColour(colorWhite);
}

void UIGeneralButton::ButtonSelectedActions() {
  SetAnimatorEnabled(true);
  PlayState("UIButtonGeneral_OnEnter");
  // The empty path changes only the tint and leaves the sprite to the running clip.
  SetBackground({}, selectedSpecialButtonColor);
  SetTextColour(colorPurple);
  // Swallows one highlight sound: the flag is cleared on use, so the next selection is heard.
  if (buttonOnStartSoundVerifier) {
    buttonOnStartSoundVerifier = false;
    return;
  }
  PlayButtonSound("UI_MainButton_Highlithed");
}

void UIGeneralButton::ButtonDeselectedActions() {
  SetAnimatorEnabled(false);
  SetBackground("UI/General/UIButtonGeneral/UIButtonGeneral_OnEnter/UIButtonGeneral_OnEnter_00",
                colorWhite);
  SetTextColour(colorWhite);
}

void UIGeneralButton::ButtonOnClickAnimation(bool soundVerifierOnClick) {
  SetAnimatorEnabled(false);
  // A button hidden in the scene gets no animation, colour or sound, only its animator switched
  // off.
  if (!Owner().ActiveInHierarchy()) return;
  SetAnimatorEnabled(true);
  PlayState("UIButtonGeneral_OnClick");
  SetTextColour(colorPurple);
  if (!soundVerifierOnClick) PlayButtonSound("UI_MainButton_Selected");
}

void UIGeneralButton::ButtonOnClickSound() {
  PlayButtonSound("UI_MainButton_Selected");
}

void UIGeneralButton::DisableButtonsSelection() {
  GetEngine().Events().SetSelectedObject(nullptr);
  // Cleared with the selection, so the next Update sees no change and leaves the pointer's
  // highlight in place instead of setting the deselected look.
  buttonSelectedverifier = false;
}

void UIGeneralButton::ButtonSelectedVerifier() {
  const bool selected = GetEngine().Events().SelectedObject() == &Owner();
  if (selected && !buttonSelectedverifier) {
    ButtonSelectedActions();
    buttonSelectedverifier = true;
  } else if (!selected && buttonSelectedverifier) {
    ButtonDeselectedActions();
    buttonSelectedverifier = false;
  }
}

}  // namespace skarnwell
