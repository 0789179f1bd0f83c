#include "menus/ui_canvas_scaler.h"

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/ui_canvas.h"

namespace skarnwell {

void UICanvasScaler::Start() {
  // A reference the scene already gave is kept when the lookup finds nothing.
  if (platform::SceneObject* camera = GetEngine().FindObject("MainCamera")) {
    if (auto* found = camera->GetComponent<platform::PixelPerfectCamera>()) {
      pixelPerfectMainCamera = found;
    }
  }
  if (auto* canvas = Owner().GetComponent<platform::Canvas>()) uiCanvasScaler = canvas;
  if (pixelPerfectMainCamera != nullptr) uiPixelRatio = pixelPerfectMainCamera->PixelRatio();
  UISetScaleFactorOnCanvas();
}

void UICanvasScaler::Update() {
  if (pixelPerfectMainCamera == nullptr) return;
  const int32_t ratio = pixelPerfectMainCamera->PixelRatio();
  if (ratio == uiPixelRatio) return;
  uiPixelRatio = ratio;
  UISetScaleFactorOnCanvas();
}

void UICanvasScaler::UISetScaleFactorOnCanvas() {
  // The canvas refuses a factor of 0, so a scene without its camera keeps its authored scale.
  if (uiCanvasScaler != nullptr) uiCanvasScaler->SetScaleFactor(uiPixelRatio * 0.5f);
}

}  // namespace skarnwell
