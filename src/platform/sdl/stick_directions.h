#pragma once

#include <optional>

#include "platform/sdl/input_button.h"

namespace platform::sdl {

// A controller's stick used as its d-pad: pushed past half way along an axis it presses that
// direction once, and it must come back near the centre before that axis presses again, so a
// held stick does not walk the hero across the board.
class StickDirections {
 public:
  enum class Axis { Horizontal, Vertical };
  static constexpr int kPressAt = 16384;  // of SDL's 32767
  static constexpr int kReleaseAt = 8000;

  // `value` as SDL gives it: -32768 (left, up) to 32767 (right, down).
  std::optional<InputButton> Move(Axis axis, int value);

 private:
  bool held_[2] = {false, false};
};

}  // namespace platform::sdl
