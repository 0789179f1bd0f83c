#pragma once

#include <cstdint>

#include "platform/behaviour.h"

namespace platform {
class SpriteRenderer;
}

namespace skarnwell {

// Draws whatever stands lower on the board in front: every 0.1 s it sets the sprite's drawing
// order from the height of a reference line through the sprite (one world unit = 100 steps).
class PositionRendererSorting : public platform::Behaviour {
 public:
  static constexpr int32_t sortingOrderBase = 10000;
  platform::SpriteRenderer* gameRenderer = nullptr;
  // Sort once, then stop sorting.
  bool isStaticObject = false;
  // Where the reference line lies in the sprite: 1 bottom edge, 0.5 middle, 0 top edge.
  float spriteBoundYOffset = 1;
  float gameObjectSize = 0;          // half-height x spriteBoundYOffset
  float gameObjectCenterOffset = 0;  // half-height - half-height x spriteBoundYOffset
  float timer = 0;                   // seconds until the next sorting
  static constexpr float timerTop = 0.1f;

  // Creation: gameRenderer = the renderer of the same object.
  void Awake() override;
  // After all updates: the sorting step, when the timer runs out. A static sprite is sorted once;
  // the engine cannot detach a component, so "removing" the behaviour means disabling it.
  void LateUpdate() override;

  // Stores and returns gameObjectSize from the renderer's current world bounds.
  float GameObjectSizeUpdate();
  // Stores and returns gameObjectCenterOffset from the renderer's current world bounds.
  float GameObjectCenterOffsetUpdate();
};

}  // namespace skarnwell
