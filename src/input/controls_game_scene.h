#pragma once

#include <string_view>

#include "platform/behaviour.h"
#include "turn/game_states.h"

namespace platform {
class SceneObject;
}

namespace skarnwell {

class GameLogic;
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

 private:
  // Whether the cell fits the chosen skill; a flash move also records the side it lies on.
  bool FitsSpecialSkill(std::string_view cellName);
  // Some living enemy stands on the cell (stun spark and lightning strike targets).
  bool IsLivingEnemyCell(std::string_view cellName) const;
  // One of the eight cells around the hero that were offered (stationary targets).
  bool IsOfferedSquareCell(std::string_view cellName) const;
  // One of the four offered cells beside the hero.
  bool IsOfferedStepCell(std::string_view cellName) const;
  // The flash move's target side: stored in the hero's cursor direction when the cell is offered.
  bool PickFlashMoveDirection(std::string_view cellName);
  // The hero can take an order from the pointer in the current state.
  bool HeroIsWaitingInState(GameStates state) const;

  // The turn engine of "GameLogic", found with the hero.
  GameLogic* gameLogic_ = nullptr;
};

}  // namespace skarnwell
