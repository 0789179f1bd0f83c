#pragma once

#include <cstdint>

#include "platform/behaviour.h"

namespace skarnwell {

// The tutorial viewer. Stand-in: the operations the level calls; the viewer comes later.
class UISceneTutorials : public platform::Behaviour {
 public:
  // 2.5 s into the level: opens a tutorial due at this level; true when it opened.
  bool TutorialVerificationOnStart(int32_t levelSelected);
  // Opens the viewer (false: from the pause or level-end menu).
  void TutorialStartSetUp(bool OnStartVerifier);
};

}  // namespace skarnwell
