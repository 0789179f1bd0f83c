#pragma once

#include <cstdint>

#include "platform/behaviour.h"

namespace platform {
class Canvas;
class PixelPerfectCamera;
}  // namespace platform

namespace skarnwell {

// Keeps an interface canvas's scale factor at half the camera's integer pixel ratio.
class UICanvasScaler : public platform::Behaviour {
 public:
  // Of "MainCamera".
  platform::PixelPerfectCamera* pixelPerfectMainCamera = nullptr;
  // The canvas on the same object.
  platform::Canvas* uiCanvasScaler = nullptr;

  // Scene start: finds the camera and canvas and applies the current ratio.
  void Start() override;
  // Each frame: applies the ratio again when the camera's changed.
  void Update() override;

  // Canvas scale factor := uiPixelRatio x 0.5.
  void UISetScaleFactorOnCanvas();

 private:
  // The camera pixel ratio last applied.
  int32_t uiPixelRatio = 0;
};

}  // namespace skarnwell
