#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "input/keyboard_controls.h"
#include "platform/sdl/input_button.h"

namespace skarnwell {

// What a key or controller button means to the game.
GameKey GameKeyFor(platform::sdl::InputButton button);

// The level the game opens with when no file is named: level 1.
std::string DefaultLevelFile();

// `skarnwell play LEVEL_FILE`, and `skarnwell` alone with the default level: the level in a
// window, on the real clock, with sound when there is an audio device.
int RunPlay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace skarnwell
