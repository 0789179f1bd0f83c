#pragma once

#include <cstdint>

namespace skarnwell {

enum class UserInputStates : int32_t {
  userInputEnable = 0,
  userInputDisable = 1,
};

// The process-wide input gate. Scene transitions and a few panel animations close it; every click,
// button and swipe handler tests it first. It outlives scene loads on purpose: a load requested in
// one scene is only opened again by the next scene's reveal.
class UserInput {
 public:
  static inline UserInputStates userInputState = UserInputStates::userInputEnable;

  static bool IsEnabled() { return userInputState == UserInputStates::userInputEnable; }

  // Back to a fresh process, for tests.
  static void ResetRunState() { userInputState = UserInputStates::userInputEnable; }
};

}  // namespace skarnwell
