#pragma once

namespace platform {

// The drawable area in pixels; the window backend keeps it up to date.
struct Screen {
  int width = 1280;
  int height = 720;
};

}  // namespace platform
