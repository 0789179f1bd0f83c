#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen. Positions are screen pixels, x to the right and y up from the
// bottom-left corner.
struct TouchPoint {
  int id = -1;
  TouchPhase phase = TouchPhase::Canceled;
  Vector2 position{};
};

// The fingers on the screen this frame, as the window backend (or a test) reports them.
class TouchInput {
 public:
  const std::vector<TouchPoint>& Touches() const { return touches_; }
  std::size_t TouchCount() const { return touches_.size(); }
  // Out of range: a touch with id -1 that is already Canceled, so nobody acts on it.
  TouchPoint Touch(std::size_t index) const {
    return index < touches_.size() ? touches_[index] : TouchPoint{};
  }

  void SetTouches(std::vector<TouchPoint> touches) { touches_ = std::move(touches); }
  void Clear() { touches_.clear(); }

 private:
  std::vector<TouchPoint> touches_;
};

}  // namespace platform
