/*
 * Shows a level button's look by following the interface selection. Pointer enter and exit only
 * change the selection; ButtonSelectedVerifier(), run each frame, compares it with buttonObject
 * and plays the matching look once per change, so a selection made by other means looks the same.
 * The start methods decide whether the level is open by switching buttonObject on or off, and the
 * pointer handlers read that same state back through IsOpenLevel().
 */
#include "menus/ui_general_button_level_selection.h"

#include "audio/audio_manager.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/event_system.h"
#include "platform/resources.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"

namespace skarnwell {

namespace {

void PlayButtonSound(std::string_view name) {
  if (AudioManager::instance != nullptr) AudioManager::instance->PlaySound(name);
}

void SetLabelColour(platform::TextLabel* label, platform::Color colour) {
  if (label != nullptr) label->SetColor(colour);
}

}  // namespace

void UIGeneralButtonLevelSelection::Update() {
  ButtonSelectedVerifier();
}

bool UIGeneralButtonLevelSelection::IsOpenLevel() const {
  return buttonObject != nullptr && buttonObject->ActiveInHierarchy();
}

void UIGeneralButtonLevelSelection::SetBackground(std::string_view spritePath,
                                                  platform::Color colour) {
  if (buttonBackground == nullptr) return;
  auto* image = buttonBackground->GetComponent<platform::Image>();
  if (image == nullptr) return;
  if (!spritePath.empty()) image->SetSprite(GetEngine().GetResources().LoadSprite(spritePath));
  image->SetColor(colour);
}

void UIGeneralButtonLevelSelection::SetLabelColours(platform::Color area, platform::Color level,
                                                    platform::Color turns) {
  SetLabelColour(buttonAreaText, area);
  SetLabelColour(buttonLevelText, level);
  SetLabelColour(buttonTurnsText, turns);
}

void UIGeneralButtonLevelSelection::SetAnimatorEnabled(bool enabled) {
  if (buttonAnimator != nullptr) buttonAnimator->SetEnabled(enabled);
}

void UIGeneralButtonLevelSelection::RestartState(std::string_view state) {
  if (buttonAnimator == nullptr) return;
  // A repeated click or highlight may find the same state still playing, so the animator is
  // restarted first.
  buttonAnimator->SetEnabled(false);
  buttonAnimator->SetEnabled(true);
  buttonAnimator->Play(state);
}

void UIGeneralButtonLevelSelection::SetButtonObjectActive(bool active) {
  if (buttonObject != nullptr) buttonObject->SetActive(active);
}

// Plays no look itself: the next ButtonSelectedVerifier() sees the new selection and calls
// ButtonSelectedActions().
void UIGeneralButtonLevelSelection::OnPointerEnter() {
  if (!IsOpenLevel()) return;
  platform::EventSystem& events = GetEngine().Events();
  events.SetSelectedObject(nullptr);
  events.SetSelectedObject(buttonObject);
}

void UIGeneralButtonLevelSelection::OnPointerExit() {
  if (IsOpenLevel()) GetEngine().Events().SetSelectedObject(nullptr);
}

void UIGeneralButtonLevelSelection::OnPointerClick() {
  if (IsOpenLevel()) ButtonOnClickAnimation();
}

void UIGeneralButtonLevelSelection::ButtonStartSetUp() {
  // Forgets an earlier highlight, so a button that is selected after the intro gets its
  // highlighted look and sound afresh.
  buttonSelectedverifier = false;
  SetAnimatorEnabled(false);
  SetBackground(
      "UI/General/UIButtonLevelSelect/UIButtonLevelSelect_Start/UIButtonLevelSelect_Start_00",
      colorWhite);
  SetLabelColours(colorTransparent, colorTransparent, colorTransparent);
  // With the child inactive IsOpenLevel() is false, so pointer events do nothing until
  // ButtonStartAnimation().
  SetButtonObjectActive(false);
}

void UIGeneralButtonLevelSelection::ButtonStartAnimation() {
  SetAnimatorEnabled(true);
  if (buttonAnimator != nullptr) buttonAnimator->Play("UIButtonLevelSelection_Start");
  SetButtonObjectActive(true);
}

void UIGeneralButtonLevelSelection::ButtonStartDisabledAnimation() {
  SetAnimatorEnabled(true);
  if (buttonAnimator != nullptr) buttonAnimator->Play("UIButtonLevelSelection_StartDisabled");
  // Keeps the child inactive, and that is all that marks the level as locked.
  SetButtonObjectActive(false);
}

void UIGeneralButtonLevelSelection::ButtonSelectedActions() {
  RestartState("UIButtonLevelSelection_OnEnter");
  SetBackground({}, selectedSpecialButtonColor);
  // The area and level texts turn purple on the highlight, while the turns text stays white.
  SetLabelColours(colorPurple, colorPurple, colorWhite);
  SetButtonObjectActive(true);
  PlayButtonSound("UI_MainButton_Highlithed");
}

void UIGeneralButtonLevelSelection::ButtonDeselectedActions() {
  SetAnimatorEnabled(false);
  SetBackground(
      "UI/General/UIButtonLevelSelect/UIButtonLevelSelect_OnEnter/UIButtonLevelSelect_OnEnter_01",
      colorWhite);
  SetLabelColours(colorWhite, colorWhite, colorWhite);
}

void UIGeneralButtonLevelSelection::ButtonOnClickAnimation() {
  RestartState("UIButtonLevelSelection_OnClick");
  SetLabelColours(colorPurple, colorPurple, colorWhite);
  PlayButtonSound("UI_MainButton_Selected");
}

void UIGeneralButtonLevelSelection::ButtonSelectedVerifier() {
  // The null test matters: with no buttonObject and nothing selected, both sides would be null and
  // the button would count as selected.
  const bool selected =
      buttonObject != nullptr && GetEngine().Events().SelectedObject() == buttonObject;
  if (selected) {
    // The flag holds the last look shown. On the first selected frame it is false, so the
    // highlight and its sound play and it becomes true; later frames return without playing them
    // again.
    if (!buttonSelectedverifier) {
      ButtonSelectedActions();
      buttonSelectedverifier = true;
    }
    return;
  }
  // Reached only once the selection has left this button, so a pressed flag set while it is still
  // selected waits until then.
  if (buttonPressedVerifier) {
    // The level was opened: the click look replaces the fall back to the resting look.
    if (buttonSelectedverifier) {
      // Clearing both flags makes the click look play once; on the next frame neither is set, so
      // the resting look does not replace it.
      ButtonOnClickAnimation();
      buttonSelectedverifier = false;
      buttonPressedVerifier = false;
    }
    return;
  }
  // The selection was lost without a press: the resting look is set once, and the cleared flag
  // stops it from being set every frame.
  if (buttonSelectedverifier) {
    ButtonDeselectedActions();
    buttonSelectedverifier = false;
  }
}

}  // namespace skarnwell
