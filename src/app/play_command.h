#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "input/game_key_for.h"

namespace skarnwell {

// Level 1's file.
std::string DefaultLevelFile();

// What a window run was asked for.
struct PlayOptions {
  std::string levelFile;         // empty for the game, which starts at its title screen
  bool playersProgress = false;  // the game: progress in the player's own file
  std::string saveFile;          // play --save FILE; empty: progress kept in memory only
  int maxFrames = 0;             // above 0: close after that many frames
};

// The arguments of `skarnwell` (`game`: only --frames N) or of `skarnwell play`
// (LEVEL_FILE [--frames N] [--save FILE]). On a bad command line returns nothing and sets
// `error`.
std::optional<PlayOptions> ParsePlayOptions(const std::vector<std::string>& args, bool game,
                                            std::string& error);

// `skarnwell [--frames N]`: the game in a window from its title screen, with the player's saved
// progress ($SKARNWELL_SAVE, else the XDG data folder), flushed after every save and when it
// closes.
int RunGame(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// `skarnwell play LEVEL_FILE [--frames N] [--save FILE]`: one level in a window, on the real
// clock, with sound when there is an audio device. A designer's runs stay out of the player's
// progress unless --save names a file.
int RunPlay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace skarnwell
