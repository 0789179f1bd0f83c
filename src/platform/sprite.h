#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Art is drawn at this many pixels per world unit.
inline constexpr int kPixelsPerUnit = 36;

// A picture as the game knows it: its size in pixels and the point it is placed by (0..1 from
// the left and bottom).
struct Sprite {
  std::string path;
  int width = kPixelsPerUnit;
  int height = kPixelsPerUnit;
  float pivotX = 0.5f, pivotY = 0.5f;
  // width * height pixels, rows from the top, 0xRRGGBBAA; null for a placeholder. Shared so
  // copies of a sprite stay cheap.
  std::shared_ptr<const std::vector<std::uint32_t>> rgba{};
};

}  // namespace platform
