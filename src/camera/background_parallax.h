#pragma once

#include "camera/parallax_types.h"
#include "platform/behaviour.h"

namespace platform {
class SceneObject;
}

namespace skarnwell {

// A background, reflection or foreground layer that follows "MainCamera" in whole pixels.
class BackgroundParallax : public platform::Behaviour {
 public:
  // "MainCamera".
  platform::SceneObject* gameCamera = nullptr;
  // Horizontal parallax divisor; 1 keeps a regular layer fixed on screen.
  float pixelsPerMoveX = 1;
  ParallaxTypes parallaxType = ParallaxTypes::regularParallax;
  // One pixel in world units (36 pixels per unit, rounded as the layers were tuned with).
  float pixelInUnits = 0.0277778f;
  // The layer's own world y when parallax started.
  float backgroundFixedOffset = 0;
  // Horizontal offset of a reflection layer; set at scene start.
  float reflectionParallaxOffsetValue = 0;
  bool canStartParallax = false;

  // Scene start: finds "MainCamera"; a reflection layer takes its 0.15 offset.
  void Start() override;
  // Each frame, once started: follows the camera.
  void Update() override;

  // Records the layer's world y and starts following.
  void StartParallax();
};

}  // namespace skarnwell
