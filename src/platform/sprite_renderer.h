#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/sprite.h"

namespace platform {

// Draws one sprite at its object's world position. The renderer draws higher sorting orders
// later, so they end up on top.
class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(const Sprite* sprite) : sprite_(sprite) {}

  // nullptr draws nothing.
  const Sprite* GetSprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // A tiled renderer repeats its sprite over an area of this many world units (before the
  // object's scale), pivoted as the sprite is: for skies and other backdrops larger than any
  // picture. {0, 0}: the sprite is drawn once.
  Vector2 TiledSize() const { return tiledSize_; }
  void SetTiledSize(Vector2 size) { tiledSize_ = size; }
  bool IsTiled() const { return tiledSize_.x > 0 && tiledSize_.y > 0; }

  // The area the sprite covers in world units: its pixel size / kPixelsPerUnit (or the tiled
  // size) times the world scale, placed so the pivot sits on the world position. Flipping (by flipX
  // or a negative scale) mirrors the pivot. Without a sprite: an empty rectangle at the position.
  Rect WorldBounds() const;

 private:
  const Sprite* sprite_ = nullptr;
  Color color_{};
  bool flipX_ = false;
  bool visible_ = true;
  int sortingOrder_ = 0;
  Vector2 tiledSize_{};
};

}  // namespace platform
