/*
 * Works out a sprite's world rectangle from its size, scale, mirroring and pivot.
 */
#include "platform/sprite_renderer.h"

#include <cmath>

#include "platform/scene_object.h"

namespace platform {

Rect SpriteRenderer::WorldBounds() const {
  const Vector3 position = Owner().WorldPosition();
  if (sprite_ == nullptr) return {position.x, position.y, 0, 0};
  const Vector3 scale = Owner().WorldScale();
  const float unscaledWidth =
      IsTiled() ? tiledSize_.x : static_cast<float>(sprite_->width) / kPixelsPerUnit;
  const float unscaledHeight =
      IsTiled() ? tiledSize_.y : static_cast<float>(sprite_->height) / kPixelsPerUnit;
  const float width = unscaledWidth * std::abs(scale.x);
  const float height = unscaledHeight * std::abs(scale.y);
  // Two mirrorings cancel out, so flipX with a negative x scale leaves the pivot alone.
  const bool mirroredX = flipX_ != (scale.x < 0);
  const float pivotX = mirroredX ? 1 - sprite_->pivotX : sprite_->pivotX;
  const float pivotY = scale.y < 0 ? 1 - sprite_->pivotY : sprite_->pivotY;
  // An untiled 72x36 sprite with pivot (0.5, 0) and unit scale at (10, 5) gives {9, 5, 2, 1}.
  return {position.x - pivotX * width, position.y - pivotY * height, width, height};
}

}  // namespace platform
