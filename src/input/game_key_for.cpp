/*
 * Maps each controller button to one game key; the switch has no default, so a compiler that
 * checks enum switches can point out a new button left unmapped.
 */
#include "input/game_key_for.h"

namespace skarnwell {

using platform::InputButton;

GameKey GameKeyFor(InputButton button) {
  switch (button) {
    case InputButton::Up:
      return GameKey::Up;
    case InputButton::Down:
      return GameKey::Down;
    case InputButton::Left:
      return GameKey::Left;
    case InputButton::Right:
      return GameKey::Right;
    case InputButton::South:
      return GameKey::Confirm;
    case InputButton::East:
      return GameKey::Back;
    case InputButton::West:
      return GameKey::Undo;
    case InputButton::North:
      return GameKey::Skills;
    case InputButton::Start:
      return GameKey::Pause;
    case InputButton::Shoulder:
      return GameKey::Threats;
  }
  // A value that matches no case acts as Confirm, like South.
  return GameKey::Confirm;
}

}  // namespace skarnwell
