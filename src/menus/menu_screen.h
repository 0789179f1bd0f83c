#pragma once

#include "input/keyboard_controls.h"
#include "platform/behaviour.h"

namespace skarnwell {

// The controller of a menu scene (title, level selection). Outside a level the keyboard and
// controller keys go to it, since what "back" or "confirm" means depends on the screen shown.
class MenuScreen : public platform::Behaviour {
 public:
  // Called only while the input gate is open.
  virtual void OnMenuKey(GameKey key) = 0;
};

}  // namespace skarnwell
