#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "scenes/level_source.h"

namespace platform {
class Engine;
}

namespace skarnwell {

struct LevelError;

// Most errors shown for one file; a file with more is surely not a level file at all.
inline constexpr std::size_t kMaxShownErrors = 100;

// The errors as `file:line:col: message` lines (odd bytes of the name escaped), the first
// kMaxShownErrors of them, then one line with the count of the rest.
std::string DescribeLevelErrors(const std::vector<LevelError>& errors, const std::string& file);

// The game's own levels: data/levels.
LevelSource GameLevels();

// Registers the game's build list with `levelFile` standing in for the level it names (the test
// level "Area00Level00" for level 0) among `levels`, and loads that scene. On a bad or
// unreadable file returns false with every error as `file:line:col: message` lines in `error`.
bool LoadSimLevel(platform::Engine& engine, const std::string& levelFile, std::string& error);
bool LoadSimLevel(platform::Engine& engine, const std::string& levelFile, const LevelSource& levels,
                  std::string& error);

// Registers the game's build list with `levels` (else the game's own) and loads the title
// screen, as the game starts.
bool LoadGame(platform::Engine& engine, std::string& error);
bool LoadGame(platform::Engine& engine, const LevelSource& levels, std::string& error);

}  // namespace skarnwell
