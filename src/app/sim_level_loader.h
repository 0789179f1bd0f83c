#pragma once

#include <string>

namespace platform {
class Engine;
}

namespace skarnwell {

// Registers the game's build list with `levelFile` standing in for the level it names (the test
// level "Area00Level00" for level 0) and loads that scene. On a bad or unreadable file returns
// false with every error as `file:line:col: message` lines in `error`.
bool LoadSimLevel(platform::Engine& engine, const std::string& levelFile, std::string& error);

// Registers the game's build list with the levels of the data directory and loads the title
// screen, as the game starts.
bool LoadGame(platform::Engine& engine, std::string& error);

}  // namespace skarnwell
