/*
 * Derives a sprite's drawing order from its world bounds at timed intervals. LateUpdate counts the
 * timer down and, when it runs out, combines the bounds' centre with two helper results that are
 * measured afresh each time, so a moved or resized sprite is sorted correctly at the next
 * interval.
 */
#include "board/position_renderer_sorting.h"

#include "platform/math.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/time.h"

namespace skarnwell {

namespace {

constexpr float kOrderStepsPerUnit = 100;

float HalfHeight(const platform::SpriteRenderer& renderer) {
  return renderer.WorldBounds().height / 2;
}

}  // namespace

void PositionRendererSorting::Awake() {
  gameRenderer = Owner().GetComponent<platform::SpriteRenderer>();
}

void PositionRendererSorting::LateUpdate() {
  timer -= GetTime().DeltaTime();
  if (timer > 0) return;
  timer = timerTop;
  // Leaves before the static check below, so a static object without a renderer stays enabled and
  // tries again after the next interval.
  if (gameRenderer == nullptr) return;
  const platform::Rect bounds = gameRenderer->WorldBounds();
  const float centreY = bounds.y + bounds.height / 2;
  // With centre 2, half-height 0.5 and spriteBoundYOffset 1, the offset is 0 and the size 0.5:
  // 10000 - 200 + 50 = 9850, the order for the bottom edge at 1.5.
  const float order = static_cast<float>(sortingOrderBase) -
                      kOrderStepsPerUnit * (centreY + GameObjectCenterOffsetUpdate()) +
                      kOrderStepsPerUnit * GameObjectSizeUpdate();
  gameRenderer->SetSortingOrder(static_cast<int>(order));
  // The engine cannot detach a component; a disabled one gets no more steps.
  if (isStaticObject) SetEnabled(false);
}

float PositionRendererSorting::GameObjectSizeUpdate() {
  if (gameRenderer == nullptr) return gameObjectSize;
  gameObjectSize = HalfHeight(*gameRenderer) * spriteBoundYOffset;
  return gameObjectSize;
}

float PositionRendererSorting::GameObjectCenterOffsetUpdate() {
  if (gameRenderer == nullptr) return gameObjectCenterOffset;
  const float halfHeight = HalfHeight(*gameRenderer);
  gameObjectCenterOffset = halfHeight - halfHeight * spriteBoundYOffset;
  return gameObjectCenterOffset;
}

}  // namespace skarnwell
