#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace skarnwell {

// What `skarnwell sim` was asked to do.
struct SimOptions {
  std::string levelFile;                               // empty: the game from its title screen
  std::string saveFile;                                // empty: progress kept in memory only
  std::vector<std::pair<std::string, int>> storeSets;  // --set KEY=VALUE, in order
  std::string commandsFile;                            // empty: standard input
  std::string levelsFolder;                            // empty: the game's data/levels
};

// Parses the arguments after "sim". On a bad command line returns nothing and sets `error`.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace skarnwell
