#include "menus/ui_background_scaler.h"

#include "platform/engine.h"
#include "platform/ui_canvas.h"
#include "platform/ui_rect.h"

namespace skarnwell {

namespace {

// A canvas always covers the screen, so its size in canvas units is the screen over its scale.
// (The engine keeps no size delta on a canvas's own rectangle.)
platform::Vector2 CanvasSize(const platform::RectTransform& canvasRect) {
  const platform::Rect screen = canvasRect.ScreenRect();
  const auto* canvas = canvasRect.Owner().GetComponent<platform::Canvas>();
  const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1;
  return {screen.width / scale, screen.height / scale};
}

}  // namespace

void UIBackgroundScaler::Awake() {
  Start();
}

void UIBackgroundScaler::Start() {
  const char* canvasName = uiGameSceneVerifier ? "UIGameCanvas" : "UICanvas";
  if (platform::SceneObject* canvas = GetEngine().FindObject(canvasName)) {
    uiCanvasRectTransform = canvas->GetComponent<platform::RectTransform>();
  }
  backgroundRectTransform = Owner().GetComponent<platform::RectTransform>();
  if (uiCanvasRectTransform == nullptr || backgroundRectTransform == nullptr) return;
  backgroundRectTransform->SetSizeDelta(CanvasSize(*uiCanvasRectTransform));
}

void UIBackgroundScaler::Update() {
  if (uiCanvasRectTransform == nullptr || backgroundRectTransform == nullptr) return;
  const platform::Vector2 canvas = CanvasSize(*uiCanvasRectTransform);
  const platform::Vector2 panel = backgroundRectTransform->SizeDelta();
  if (panel.x != canvas.x || panel.y != canvas.y) backgroundRectTransform->SetSizeDelta(canvas);
}

}  // namespace skarnwell
