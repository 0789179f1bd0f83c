#pragma once

#include "platform/behaviour.h"

namespace platform {
class SceneObject;
}

namespace skarnwell {

class Hero;

// Pointer input on the board's cells, on "GameLogic". The cell input buttons report through the
// hero's relays; pointing highlights an offered cell, a click on the highlighted cell confirms it.
class ControlsGameScene : public platform::Behaviour {
 public:
  Hero* hero = nullptr;

  // Scene start: finds the hero.
  void Start() override;

  // The pointer entered a cell's button: highlights the cell if it fits the state and skill.
  void CheckForPointerEnterInput(platform::SceneObject* pointerObject);
  // The pointer left: removes the highlight.
  void CheckForPointerExitInput();
  // A click on the highlighted cell: steps there or carries out the skill.
  void CheckForPointerClickInput(platform::SceneObject* pointerObject);
  // Does nothing: every pointer input arrives through the cells' buttons.
  void CheckForInput();
};

}  // namespace skarnwell
