/*
 * Works out a canvas scale from the camera's pixel ratio and the screen, and applies it to the
 * canvas on the same object. Awake and Start look up the camera and canvas and apply the scale at
 * once; Update then applies it again only when the ratio or the screen size changes. The ratio and
 * screen last used are kept for that comparison.
 */
#include "menus/ui_canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/ui_canvas.h"

namespace skarnwell {

bool IsPhoneShaped(platform::Screen screen) {
  constexpr float kPhoneShape = 1.9f;
  const float shortSide = static_cast<float>(std::min(screen.width, screen.height));
  const float longSide = static_cast<float>(std::max(screen.width, screen.height));
  return longSide >= kPhoneShape * shortSide;
}

float InterfaceScale(int pixelRatio, platform::Screen screen, float smallestButton) {
  constexpr float kPhoneShortSide = 390, kTouchPoints = 44;
  const float halfRatio = std::max(static_cast<float>(pixelRatio) * 0.5f, 1.0f);
  if (!IsPhoneShaped(screen)) return halfRatio;
  const float shortSide = static_cast<float>(std::min(screen.width, screen.height));
  // On a 1170 by 2532 screen a point is 3 pixels, so 44 points are 132 pixels; over a 56-unit
  // button that is about 2.36, rounded up to 2.5. With pixel ratio 2 the half ratio is 1, so 2.5
  // wins.
  const float touch = kTouchPoints * shortSide / kPhoneShortSide / smallestButton;
  return std::max(halfRatio, std::ceil(touch * 2) / 2);
}

void UICanvasScaler::Awake() {
  Start();
}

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
  const platform::Screen screen = GetEngine().GetScreen();
  // The screen is compared too, since a resize can change the scale while the ratio stays the
  // same.
  if (ratio == uiPixelRatio && screen.width == screen_.width && screen.height == screen_.height) {
    return;
  }
  uiPixelRatio = ratio;
  UISetScaleFactorOnCanvas();
}

void UICanvasScaler::UISetScaleFactorOnCanvas() {
  // The canvas refuses a factor of 0, so a scene without its camera keeps its authored scale.
  screen_ = GetEngine().GetScreen();
  if (uiCanvasScaler != nullptr && uiPixelRatio > 0) {
    uiCanvasScaler->SetScaleFactor(InterfaceScale(uiPixelRatio, screen_, smallestButton));
  }
}

}  // namespace skarnwell
