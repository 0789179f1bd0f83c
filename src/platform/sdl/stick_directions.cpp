/*
 * Turns stick positions into single presses, using a lower threshold for release than for press.
 */
#include "platform/sdl/stick_directions.h"

#include <cstdlib>

namespace platform::sdl {

std::optional<InputButton> StickDirections::Move(Axis axis, int value) {
  bool& held = held_[axis == Axis::Horizontal ? 0 : 1];
  if (held) {
    // After a press at 16384, 12000 still holds; 7999 frees the axis but presses nothing itself.
    if (std::abs(value) < kReleaseAt) held = false;
    return std::nullopt;
  }
  if (std::abs(value) < kPressAt) return std::nullopt;
  held = true;
  if (axis == Axis::Horizontal) return value > 0 ? InputButton::Right : InputButton::Left;
  return value > 0 ? InputButton::Down : InputButton::Up;
}

}  // namespace platform::sdl
