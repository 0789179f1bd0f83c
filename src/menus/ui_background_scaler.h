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

  // Creation and scene start: finds both rectangles and copies the canvas size (at creation too,
  // so a picture taken before the scene starts is not squashed).
  void Awake() override;
  void Start() override;
  // Each frame: copies the size again when it differs.
  void Update() override;
};

}  // namespace skarnwell
