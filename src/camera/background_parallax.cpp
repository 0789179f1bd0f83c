#include "camera/background_parallax.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/scene_object.h"

namespace skarnwell {

namespace {

constexpr float kReflectionOffset = 0.15f;

}  // namespace

void BackgroundParallax::Start() {
  gameCamera = GetEngine().FindObject("MainCamera");
  if (parallaxType == ParallaxTypes::reflectionParallax) {
    reflectionParallaxOffsetValue = kReflectionOffset;
  }
}

void BackgroundParallax::Update() {
  if (!canStartParallax || gameCamera == nullptr) return;
  const platform::Vector3 camera = gameCamera->WorldPosition();
  float x = 0;
  // Whole camera pixels this layer has travelled, at 1 / pixelsPerMoveX of the camera's pace.
  const float layerPixels = camera.x / pixelInUnits / pixelsPerMoveX;
  switch (parallaxType) {
    case ParallaxTypes::regularParallax:
      x = camera.x - (pixelsPerMoveX == 1 ? 0 : std::trunc(layerPixels) * pixelInUnits);
      break;
    case ParallaxTypes::reflectionParallax:
      x = std::nearbyint(layerPixels) * pixelInUnits + reflectionParallaxOffsetValue;
      break;
    default:
      return;
  }
  // Snapping to whole pixels keeps the layer's art from shimmering as the camera glides.
  const float y = std::nearbyint(camera.y / pixelInUnits) * pixelInUnits + backgroundFixedOffset;
  Owner().SetWorldPosition({x, y, Owner().WorldPosition().z});
}

void BackgroundParallax::StartParallax() {
  backgroundFixedOffset = Owner().WorldPosition().y;
  canStartParallax = true;
}

}  // namespace skarnwell
