#pragma once

#include "platform/behaviour.h"

namespace platform {
class RectTransform;
}

namespace skarnwell {

// Keeps a background panel the size of its interface canvas.
class UIBackgroundScaler : public platform::Behaviour {
 public:
  platform::RectTransform* uiCanvasRectTransform = nullptr;
  platform::RectTransform* backgroundRectTransform = nullptr;
  // True in level scenes (canvas "UIGameCanvas"), false in menus (canvas "UICanvas").
  bool uiGameSceneVerifier = false;

  // Scene start: finds both rectangles and copies the canvas size.
  void Start() override;
  // Each frame: copies the size again when it differs.
  void Update() override;
};

}  // namespace skarnwell
