#pragma once

#include <string>

namespace platform {
class Engine;
}

namespace platform::sdl {

// Renders the engine's scenes once, at the engine's screen size, into a PNG file, with no
// window and no display.
class PngShot {
 public:
  // False with a message in `error` when SDL or the file fails; a missing font only leaves
  // text out and is reported in `warning`.
  static bool Save(Engine& engine, const std::string& file, std::string& error,
                   std::string& warning);
};

}  // namespace platform::sdl
