#pragma once

#include "input/user_input.h"
#include "platform/behaviour.h"

namespace skarnwell {

// Stands in for a scene's controller while the scene has nothing else: it opens the input gate
// when the scene starts, as a real controller does once its loading cover is gone, so a player
// (or the sim) arriving here is not locked out.
class PlaceholderSceneController : public platform::Behaviour {
 public:
  void Start() override { UserInput::userInputState = UserInputStates::userInputEnable; }
};

}  // namespace skarnwell
