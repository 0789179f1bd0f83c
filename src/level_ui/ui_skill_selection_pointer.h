#pragma once

#include "platform/behaviour.h"
#include "platform/pointer_handler.h"

namespace skarnwell {

class UISkillSelection;

// On a skill button: the pointer entering it shows the button as pointed at, with its tooltip.
class UISkillSelectionPointer : public platform::Behaviour, public platform::PointerHandler {
 public:
  UISkillSelection* panel = nullptr;

  void OnPointerEnter() override;
};

}  // namespace skarnwell
