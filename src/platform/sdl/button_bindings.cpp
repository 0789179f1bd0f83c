#include "platform/sdl/button_bindings.h"

#include <SDL.h>

namespace platform::sdl {

std::optional<InputButton> ButtonBindings::ForKey(int keyCode) {
  switch (keyCode) {
    case SDLK_UP:
    case SDLK_w:
      return InputButton::Up;
    case SDLK_DOWN:
      return InputButton::Down;
    case SDLK_LEFT:
    case SDLK_a:
      return InputButton::Left;
    case SDLK_RIGHT:
    case SDLK_d:
      return InputButton::Right;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
      return InputButton::South;
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
      return InputButton::East;
    case SDLK_u:
    case SDLK_z:
      return InputButton::West;
    case SDLK_s:
      return InputButton::North;
    case SDLK_TAB:
      return InputButton::Shoulder;
    case SDLK_p:
      return InputButton::Start;
    default:
      return std::nullopt;
  }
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
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return InputButton::Shoulder;
    default:
      return std::nullopt;
  }
}

}  // namespace platform::sdl
