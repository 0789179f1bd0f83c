/*
 * Translates SDL key codes and controller buttons into InputButton values. Keys are matched by
 * SDL's name for them, pad buttons by a fixed switch.
 */
#include "platform/sdl/button_bindings.h"

#include <SDL.h>

#include "platform/key_bindings.h"

namespace platform::sdl {

std::optional<InputButton> ButtonBindings::ForKey(int keyCode) {
  // The Return key, for example, is looked up as "Return"; SDL gives an empty string for a key
  // without a name.
  return ButtonForKeyName(SDL_GetKeyName(static_cast<SDL_Keycode>(keyCode)));
}

std::optional<InputButton> ButtonBindings::ForPad(int padButton) {
  switch (padButton) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return InputButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return InputButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return InputButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return InputButton::Right;
    case SDL_CONTROLLER_BUTTON_A:
      return InputButton::South;
    case SDL_CONTROLLER_BUTTON_B:
      return InputButton::East;
    case SDL_CONTROLLER_BUTTON_X:
      return InputButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
      return InputButton::North;
    case SDL_CONTROLLER_BUTTON_START:
      return InputButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
    // Both shoulders give the same value, so callers cannot tell left from right.
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return InputButton::Shoulder;
    default:
      // Buttons not listed above, such as Back or a stick press, have no binding.
      return std::nullopt;
  }
}

}  // namespace platform::sdl
