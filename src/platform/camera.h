#pragma once

#include <functional>

#include "platform/behaviour.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/screen.h"

namespace platform {

// Looks at the world straight on from its object's world position.
class OrthographicCamera : public Component {
 public:
  // Half the view height in world units.
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(Color colour) { background_ = colour; }

 private:
  float orthographicSize_ = 5;
  Color background_{0, 0, 0, 1};
};

// Scales the art by a whole number so every art pixel becomes an equal square of screen
// pixels: the largest ratio at which the reference resolution still fits the screen (at least
// 1), unless the game gives its own rule for the ratio. Each frame it sets the orthographic size of
// a camera on the same object to match.
class PixelPerfectCamera : public Behaviour {
 public:
  PixelPerfectCamera() = default;
  PixelPerfectCamera(int referenceWidth, int referenceHeight) {
    SetReferenceResolution(referenceWidth, referenceHeight);
  }

  int ReferenceWidth() const { return referenceWidth_; }
  int ReferenceHeight() const { return referenceHeight_; }
  // Sizes below 1 pixel are refused.
  void SetReferenceResolution(int width, int height);

  // Replaces the reference resolution's rule; answers below 1 count as 1. An empty rule brings
  // the reference back.
  void SetPixelRatioRule(std::function<int(Screen)> rule) { rule_ = std::move(rule); }

  // From the engine's screen as it is now.
  int PixelRatio() const;
  // Screen pixels per world unit.
  float PixelsPerUnit() const;

  // Screen pixels from the bottom-left corner, y up; the camera's position is the screen centre.
  Vector2 WorldToScreen(Vector3 world) const;
  // z is 0.
  Vector3 ScreenToWorld(Vector2 screen) const;

  void LateUpdate() override;

 private:
  int referenceWidth_ = 320;
  int referenceHeight_ = 180;
  std::function<int(Screen)> rule_;
};

}  // namespace platform
