#pragma once

#include "platform/behaviour.h"
#include "platform/math.h"

namespace platform {
class SceneObject;
}

namespace skarnwell {

class GameLogic;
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

 private:
  // A stroke that ends exactly on a limit counts; this much slack absorbs the rounding of
  // positions divided by the screen width and of times kept in single precision.
  static constexpr float kLimitSlack = 1e-5f;

  // The hero waits for a plain step.
  bool HeroIsOnHold() const;
  // A finished stroke from startPos over `elapsed` seconds: steps the hero if it is a swipe.
  void EndSwipe(platform::Vector2 endPos, float elapsed);
  // The offered step the stroke points at: |dx| = |dy| counts as vertical.
  void MoveTowards(platform::Vector2 delta);

  // The turn engine of "GameLogic", found with the hero.
  GameLogic* gameLogic_ = nullptr;
};

}  // namespace skarnwell
