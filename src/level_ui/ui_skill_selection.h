#pragma once

#include "platform/behaviour.h"

namespace platform {
class SceneObject;
}

namespace skarnwell {

class Hero;

// The skill selection panel. Stand-in: the buttons and the operations the hero calls; the panel's
// looks and tooltip come later.
class UISkillSelection : public platform::Behaviour {
 public:
  // Buttons for stationary, flashMove, stunSpark, lightningStrike ("UISSButton01" ... "04").
  platform::SceneObject* UISSButton01 = nullptr;
  platform::SceneObject* UISSButton02 = nullptr;
  platform::SceneObject* UISSButton03 = nullptr;
  platform::SceneObject* UISSButton04 = nullptr;
  Hero* hero = nullptr;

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

  // Button relays to the hero, only while the input gate is open.
  void InputSpecialSkill01Selected();
  void InputSpecialSkill02Selected();
  void InputSpecialSkill03Selected();
  void InputSpecialSkill04Selected();
  void InputSpecialSkillUIDeactivate();
};

}  // namespace skarnwell
