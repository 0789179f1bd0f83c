#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "input/keyboard_controls.h"
#include "platform/sdl/input_button.h"

namespace skarnwell {

// What a key or controller button means to the game.
GameKey GameKeyFor(platform::sdl::InputButton button);

// `skarnwell play LEVEL_FILE`: the level in a window, on the real clock, with sound when there is
// an audio device; `skarnwell` alone (or play without a file): the whole game from its title.
int RunPlay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace skarnwell
