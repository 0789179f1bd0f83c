#pragma once

#include "platform/behaviour.h"

namespace platform {
class Image;
}

namespace skarnwell {

// Makes the screen-limit mask opaque while the game runs, whatever alpha the scene gave it
// (it is kept see-through for editing).
class UIGameLimitMaskUnhide : public platform::Behaviour {
 public:
  // Scene start: the image on this object gets alpha 1, colour kept.
  void Start() override;

 private:
  platform::Image* gameLimitMaskImage = nullptr;
};

}  // namespace skarnwell
