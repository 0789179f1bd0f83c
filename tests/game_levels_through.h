#pragma once

// The game's own level files up to one level and none after it, for the screens that show a
// level still to be made whichever levels data/levels holds.

#include "app/sim_level_loader.h"
#include "scenes/level_source.h"

namespace test_support {

inline skarnwell::LevelSource GameLevelsThrough(int last) {
  const skarnwell::LevelSource game = skarnwell::GameLevels();
  return skarnwell::LevelSource([game, last](int level) {
    return level <= last ? game.Load(level) : skarnwell::LevelSource().Load(level);
  });
}

}  // namespace test_support
