#pragma once

#include <cstdlib>
#include <string>

#include <SDL.h>

#include "app/sim_level_loader.h"
#include "app/sim_snapshot.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_context.h"

namespace sdl_test {

inline const std::string kCorridor =
    std::string(SKARNWELL_TEST_DATA_DIR) + "/app/fixtures/corridor.lvl";

// No display and no sound card needed.
inline void UseHeadlessDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// The corridor level, past its intro, waiting for the player.
inline bool LoadCorridor(platform::Engine& engine, std::string& error) {
  if (!skarnwell::LoadSimLevel(engine, kCorridor, error)) return false;
  return engine.RunUntil([&engine] { return skarnwell::GameAcceptsInput(engine); }, 10);
}

}  // namespace sdl_test
