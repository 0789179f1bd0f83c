#pragma once

#include "platform/behaviour.h"

namespace skarnwell {

// The saving icon, on an icon object whose parent is the indicator's container.
class SavingIndicator : public platform::Behaviour {
 public:
  // Shows the container and plays "SavingIndicatorOn" once (the clip ends hidden), or
  // "SavingIndicatorFailed" when the store's latest save did not reach the disk: the player is
  // told instead of being shown a save that never happened.
  void SavingIndicatorStart();
};

}  // namespace skarnwell
