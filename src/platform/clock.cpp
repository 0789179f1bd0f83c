/*
 * Measures steady-clock time between calls, held within 0 to 0.1 s; the first call has nothing to
 * measure from and reports 1/60 s.
 */
#include "platform/clock.h"

#include <algorithm>

namespace platform {

double RealClock::NextFrameSeconds() {
  const auto now = std::chrono::steady_clock::now();
  if (!started_) {
    started_ = true;
    last_ = now;
    return VirtualClock::kFrameSeconds;
  }
  const double seconds = std::chrono::duration<double>(now - last_).count();
  // Keeps the unclamped time, so the rest of a stall is dropped, not added to the next frame.
  last_ = now;
  return std::clamp(seconds, 0.0, kLongestFrame);
}

}  // namespace platform
