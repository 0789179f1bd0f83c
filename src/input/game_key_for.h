#pragma once

#include "input/keyboard_controls.h"
#include "platform/input_button.h"

namespace skarnwell {

// What a key or controller button means to the game.
GameKey GameKeyFor(platform::InputButton button);

}  // namespace skarnwell
