#pragma once

#include "platform/behaviour.h"
#include "platform/math.h"

namespace platform {
class SceneObject;
}

namespace skarnwell {

class Hero;

// Swipes anywhere on the screen step the hero in one of four directions. Both coordinates are
// measured in screen widths, so a vertical swipe needs the same length as a horizontal one.
class ControlsSwipeGameScene : public platform::Behaviour {
 public:
  Hero* hero = nullptr;
  static constexpr float MAX_SWIPE_TIME = 0.5f;      // seconds from touch start to end
  static constexpr float MIN_SWIPE_DISTANCE = 0.1f;  // screen widths
  // Touch start, divided by the screen width.
  platform::Vector2 startPos{};
  // Time since start when the touch began.
  float startTime = 0;

  // Scene start: finds the hero.
  void Start() override;
  // Each frame while the input gate is open: CheckForSwipes().
  void Update() override;

  // Reads the first touch point; a short, quick enough stroke steps the hero.
  void CheckForSwipes();
  // OnHoldState: highlights the offered cell and steps onto it at once.
  void MoveHeroOnSwipe(bool moveDirectionVerifier, platform::SceneObject* movePosition);
};

}  // namespace skarnwell
