#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace skarnwell {

// What `skarnwell shot` was asked to do.
struct ShotOptions {
  std::string levelFile;
  std::string outFile;
  std::string commandsFile;  // empty: no commands
  // The game time of the picture, reached exactly, in the middle of an animation if one is
  // playing; commands not performed by then are left out. Below 0: once the game has settled
  // after the last command.
  double atSeconds = -1;
  std::vector<std::pair<std::string, int>> storeSets;  // --set KEY=VALUE, as sim takes them
  int width = 1280;
  int height = 720;
};

// Parses the arguments after "shot". On a bad command line returns nothing and sets `error`.
std::optional<ShotOptions> ParseShotOptions(const std::vector<std::string>& args,
                                            std::string& error);

// `skarnwell shot [LEVEL_FILE] --out FILE.png [--commands FILE] [--at SECONDS] [--size WxH]
// [--set KEY=VALUE]...`: the level (or the game from its title) on the virtual clock, driven like
// sim, drawn once into a PNG with no display.
int RunShot(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace skarnwell
