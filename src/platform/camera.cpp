/*
 * Converts between world units and screen pixels at a whole-number scale. PixelRatio picks the
 * scale from the engine's current screen, and the other methods build on it through PixelsPerUnit,
 * so they agree with each other and follow a resize at once.
 */
#include "platform/camera.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/sprite.h"

namespace platform {

void PixelPerfectCamera::SetReferenceResolution(int width, int height) {
  // PixelRatio divides by both sizes, so neither may become 0.
  if (width <= 0 || height <= 0) return;
  referenceWidth_ = width;
  referenceHeight_ = height;
}

int PixelPerfectCamera::PixelRatio() const {
  const Screen& screen = GetEngine().GetScreen();
  if (rule_) return std::max(rule_(screen), 1);
  // Integer division rounds down: a 1000x500 screen with the 320x180 reference gives 3 and 2, so
  // the ratio is 2. A screen smaller than the reference gives 0, which is raised to 1.
  const int ratio = std::min(screen.width / referenceWidth_, screen.height / referenceHeight_);
  return std::max(ratio, 1);
}

float PixelPerfectCamera::PixelsPerUnit() const {
  return static_cast<float>(kPixelsPerUnit * PixelRatio());
}

Vector2 PixelPerfectCamera::WorldToScreen(Vector3 world) const {
  const Screen& screen = GetEngine().GetScreen();
  const Vector3 offset = world - Owner().WorldPosition();
  const float scale = PixelsPerUnit();
  return {screen.width * 0.5f + offset.x * scale, screen.height * 0.5f + offset.y * scale};
}

Vector3 PixelPerfectCamera::ScreenToWorld(Vector2 point) const {
  const Screen& screen = GetEngine().GetScreen();
  const Vector3 centre = Owner().WorldPosition();
  const float scale = PixelsPerUnit();
  return {centre.x + (point.x - screen.width * 0.5f) / scale,
          centre.y + (point.y - screen.height * 0.5f) / scale, 0};
}

void PixelPerfectCamera::LateUpdate() {
  auto* camera = Owner().GetComponent<OrthographicCamera>();
  if (camera == nullptr) return;
  // Half the screen height turned into world units, so the camera's view covers the same area as
  // WorldToScreen.
  camera->SetOrthographicSize(GetEngine().GetScreen().height * 0.5f / PixelsPerUnit());
}

}  // namespace platform
