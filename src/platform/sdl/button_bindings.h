#pragma once

#include <optional>

#include "platform/sdl/input_button.h"

namespace platform::sdl {

// Which key (through the shared table of platform/key_bindings.h) or controller button stands
// for which pad button.
class ButtonBindings {
 public:
  // An SDL key code.
  static std::optional<InputButton> ForKey(int keyCode);
  // An SDL game controller button.
  static std::optional<InputButton> ForPad(int padButton);
};

}  // namespace platform::sdl
