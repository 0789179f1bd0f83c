#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/behaviour.h"

namespace platform {
class SceneObject;
}

namespace skarnwell {

class Hero;

// The skill selection panel: one button per skill with frame and icon, the tooltip of the button
// pointed at, and the alert for a learned skill the energy cannot pay for.
class UISkillSelection : public platform::Behaviour {
 public:
  // Buttons for stationary, flashMove, stunSpark, lightningStrike ("UISSButton01" ... "04").
  platform::SceneObject* UISSButton01 = nullptr;
  platform::SceneObject* UISSButton02 = nullptr;
  platform::SceneObject* UISSButton03 = nullptr;
  platform::SceneObject* UISSButton04 = nullptr;
  bool skill01Available = false;
  bool skill02Available = false;
  bool skill03Available = false;
  bool skill04Available = false;
  // Child 0 title, child 1 description, child 2 energy cost.
  platform::SceneObject* UISSTooltip = nullptr;
  // Child 0 the message.
  platform::SceneObject* UISSAlert = nullptr;
  Hero* hero = nullptr;

  // The skills offered, from the number of skills learned (0..4; anything else offers none).
  void SetUpSkillSelectionUIButtons(int32_t availableSkills);
  // Refreshes the buttons' interactable flags and looks from the hero's energy.
  void UpdateSkillSelectionUIButtons();
  // The panel's opening animations and sound.
  void UISkillSelectionAnimationStart();
  // No button pointed at, no selection, no tooltip.
  void DisableButtonsSelection();
  // The button's interactable flag.
  bool UISkillSelectionButtonStateVerifier(platform::SceneObject* buttonObject);
  // Makes the button the selected interface widget.
  void ReselectSkillSelectionButton(platform::SceneObject* buttonObject);
  // Shows the selected button as pointed at.
  void RepositionSkillSelectionCursor();
  // Shows a button as pointed at: frame on, icon on when affordable, tooltip, alert.
  void PositionSkillSelectionCursorOnMouseOver(platform::SceneObject* buttonObject);
  // Every button back to its resting look; alert hidden.
  void ResetButtonsImages();

  // Button relays to the hero, only while the input gate is open.
  void InputSpecialSkill01Selected();
  void InputSpecialSkill02Selected();
  void InputSpecialSkill03Selected();
  void InputSpecialSkill04Selected();
  void InputSpecialSkillUIDeactivate();

  // What the tooltip shows now: string keys and the cost text (empty keys while hidden).
  std::string tooltipTitleKey;
  std::string tooltipDescriptionKey;
  std::string tooltipCost;
  bool alertShown = false;

 private:
  std::array<platform::SceneObject*, 4> Buttons() const;
  bool Offered(int n) const;
  int32_t Cost(int n) const;
  int32_t Energy() const;
  // 1..4 for a skill button, 0 for anything else.
  int ButtonNumber(const platform::SceneObject* buttonObject) const;
  void SetLooks(platform::SceneObject* button, std::string_view frame, std::string_view icon);
  void RestingLook(int n);
  void UpdateSkillTooltip(platform::SceneObject* buttonObject);
  void UpdateSkillTooltipData(std::string title, std::string description, std::string cost);
  void ShowAlert(bool shown);
  platform::SceneObject* selectedButton_ = nullptr;
};

}  // namespace skarnwell
