#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

class Canvas;

// Where a widget sits, laid out like this (all Vector2 fractions are 0..1 from the left and
// bottom):
// - The parent rectangle is that of the nearest ancestor with a RectTransform, or the whole
//   screen when a canvas comes first (or there is none). A canvas's own rectangle is the screen.
// - The anchors mark a part of the parent rectangle; the widget is that part grown by sizeDelta.
// - The pivot sits at anchoredPosition from its place between the anchors.
// Sizes and offsets are canvas units, multiplied by the nearest canvas's scale factor. Object
// positions and scales play no part.
class RectTransform : public Component {
 public:
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot) { pivot_ = pivot; }
  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  void SetAnchor(Vector2 point) { SetAnchors(point, point); }

  // In screen pixels, origin bottom-left.
  Rect ScreenRect() const;

 private:
  struct Placement {
    Rect rect;
    float scale;
  };
  Placement Place() const;
  Placement ParentPlacement() const;
  Placement CanvasPlacement(const Canvas& canvas, const SceneObject& canvasObject) const;
  Rect FullScreen() const;

  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100, 100};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
};

}  // namespace platform
