/*
 * Computes a widget's screen rectangle by climbing the object tree. Place asks ParentPlacement for
 * the area to lay out in; that stops at a canvas or the full screen, or calls Place on the nearest
 * ancestor with a RectTransform. The scale found at the top is handed down unchanged, and nothing
 * is cached here, so a new call climbs again.
 */
#include "platform/ui_rect.h"

#include "platform/camera.h"

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui_canvas.h"

namespace platform {

Rect RectTransform::ScreenRect() const {
  return Place().rect;
}

RectTransform::Placement RectTransform::CanvasPlacement(const Canvas& canvas,
                                                        const SceneObject& canvasObject) const {
  if (canvas.RenderMode() != CanvasRenderMode::WorldSpace) {
    return {FullScreen(), canvas.ScaleFactor()};
  }
  // A canvas in the world sits where the camera shows its object, and its children measure in
  // world units: their sizes scale by the camera's pixels per unit.
  const auto* camera = GetEngine().FindObjectOfType<PixelPerfectCamera>();
  if (camera == nullptr) return {FullScreen(), canvas.ScaleFactor()};
  const Vector2 centre = camera->WorldToScreen(canvasObject.WorldPosition());
  // The empty area makes the anchors of a direct child fall on this one point, whatever their
  // fractions.
  return {{centre.x, centre.y, 0, 0}, camera->PixelsPerUnit()};
}

RectTransform::Placement RectTransform::Place() const {
  // A canvas on the same object wins, and this transform's own anchors and sizes are ignored.
  if (const auto* canvas = Owner().GetComponent<Canvas>()) {
    return CanvasPlacement(*canvas, Owner());
  }
  const Placement parent = ParentPlacement();
  const Rect& area = parent.rect;
  const float left = area.x + anchorMin_.x * area.width;
  const float right = area.x + anchorMax_.x * area.width;
  const float bottom = area.y + anchorMin_.y * area.height;
  const float top = area.y + anchorMax_.y * area.height;
  const float width = right - left + sizeDelta_.x * parent.scale;
  const float height = top - bottom + sizeDelta_.y * parent.scale;
  const float pivotX = left + (right - left) * pivot_.x + anchoredPosition_.x * parent.scale;
  const float pivotY = bottom + (top - bottom) * pivot_.y + anchoredPosition_.y * parent.scale;
  // With a parent 800 wide at x 0, scale 2, anchors and pivot 0.5, sizeDelta 100 and position 10,
  // the pivot is at 420, the width 200 and the left edge 320.
  return {{pivotX - pivot_.x * width, pivotY - pivot_.y * height, width, height}, parent.scale};
}

RectTransform::Placement RectTransform::ParentPlacement() const {
  for (const SceneObject* p = Owner().Parent(); p != nullptr; p = p->Parent()) {
    if (const auto* canvas = p->GetComponent<Canvas>()) return CanvasPlacement(*canvas, *p);
    if (const auto* rect = p->GetComponent<RectTransform>()) return rect->Place();
  }
  return {FullScreen(), 1};
}

Rect RectTransform::FullScreen() const {
  const Screen& screen = GetEngine().GetScreen();
  return {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

}  // namespace platform
