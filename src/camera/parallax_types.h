#pragma once

#include <cstdint>

namespace skarnwell {

// How a background layer follows the camera.
enum class ParallaxTypes : int32_t {
  regularParallax = 0,     // falls behind the camera by whole pixels
  reflectionParallax = 1,  // follows a fraction of the camera's travel, with an offset
};

}  // namespace skarnwell
