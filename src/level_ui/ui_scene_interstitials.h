#pragma once

#include <cstdint>

#include "platform/behaviour.h"

namespace skarnwell {

// The story pages before level 1 and after level 50. Stand-in: the operations the level calls;
// the pages come later.
class UISceneInterstitials : public platform::Behaviour {
 public:
  // Level start: shows the opening story for level 1; true when it did (it then starts the hero
  // itself when it closes).
  bool InterstitialVerifierStart(int32_t levelSelected);
  // Next level ordered: shows the closing story after level 50; true when it did.
  bool InterstitialVerifierEnd(int32_t levelSelected);
};

}  // namespace skarnwell
