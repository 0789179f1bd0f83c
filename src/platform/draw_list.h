#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/sprite.h"

namespace platform {

class Engine;

// One step of drawing a frame, in the screen's pixels counted from the top-left corner (as every
// drawing backend counts them), so each backend only has to carry the steps out.
struct DrawCommand {
  enum class Kind {
    Clear,        // the whole screen in `colour`
    Picture,      // `sprite` stretched over `box`, mirrored when `flip`
    Tiles,        // `sprite` repeated from the top-left corner of `box`, a `tile` at a time
    Fill,         // a plain rectangle
    Placeholder,  // a picture not drawn yet: outlined, faintly filled when `filled`
    Text,         // one line centred in `box`, `pixelSize` high or smaller to fit `room` wide
  };
  Kind kind = Kind::Fill;
  const Sprite* sprite = nullptr;
  Rect box{};
  Color colour{};
  bool flip = false;
  bool filled = false;
  Vector2 tile{};
  std::string text;
  int pixelSize = 0;
  float room = 0;
};

// The frame as the engine's active and kept scenes show it: the world's sprites through the
// "MainCamera" object in sorting order, then the interface canvases in theirs.
std::vector<DrawCommand> BuildDrawList(Engine& engine);

// The sprite's pixels when the art gave it a whole picture; nullptr for a placeholder.
const std::vector<std::uint32_t>* PixelsOf(const Sprite& sprite);

}  // namespace platform
