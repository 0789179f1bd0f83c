#pragma once

#include "platform/component.h"

namespace platform {

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a piece of interface. Every canvas covers the whole screen; the widgets below it
// are laid out in canvas units, which are screen pixels times the scale factor.
class Canvas : public Component {
 public:
  CanvasRenderMode RenderMode() const { return renderMode_; }
  void SetRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }
  float ScaleFactor() const { return scaleFactor_; }
  // Factors of 0 or below are refused.
  void SetScaleFactor(float factor) {
    if (factor > 0) scaleFactor_ = factor;
  }
  // Higher orders are drawn later and hit first.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

 private:
  CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
  float scaleFactor_ = 1;
  int sortingOrder_ = 0;
};

}  // namespace platform
