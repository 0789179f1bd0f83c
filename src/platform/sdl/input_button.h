#pragma once

#include "platform/input_button.h"

namespace platform::sdl {

using platform::InputButton;

}  // namespace platform::sdl
