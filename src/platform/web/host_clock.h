#pragma once

#include <algorithm>

#include "platform/clock.h"

namespace platform::web {

// The page's animation frames give the time between frames; a tab that was hidden (or a
// stall) counts as 0.1 s at most, as on the desktop, so the game does not leap ahead.
class HostClock : public Clock {
 public:
  static constexpr double kLongestFrame = 0.1;

  void SetElapsed(double seconds) { next_ = std::clamp(seconds, 0.0, kLongestFrame); }
  double NextFrameSeconds() override { return next_; }

 private:
  double next_ = 0;
};

}  // namespace platform::web
