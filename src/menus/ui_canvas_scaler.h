#pragma once

#include <cstdint>

#include "platform/behaviour.h"
#include "platform/screen.h"

namespace platform {
class Canvas;
class PixelPerfectCamera;
}  // namespace platform

namespace skarnwell {

// The interface's scale at a camera pixel ratio: half the ratio, so the interface's art pixels
// match the board's, and at least 1 (a corner button is then 56 pixels). On a phone-shaped
// screen it is never so small that a corner button (56 canvas units) is under a finger's 44
// points: a phone's short side is about 390 points, so the short side tells how many pixels a
// point is. Whole halves keep the art pixels square. `smallestButton` is the least side of a
// button in canvas units (the menus' entries are 44 units high).
inline constexpr float kCornerButtonUnits = 56;
// A screen whose long side is at least 1.9 times its short one (16:9 desktops are 1.78).
bool IsPhoneShaped(platform::Screen screen);
float InterfaceScale(int pixelRatio, platform::Screen screen,
                     float smallestButton = kCornerButtonUnits);

// Keeps an interface canvas's scale factor at InterfaceScale of the camera's pixel ratio.
class UICanvasScaler : public platform::Behaviour {
 public:
  // Of "MainCamera".
  platform::PixelPerfectCamera* pixelPerfectMainCamera = nullptr;
  // The canvas on the same object.
  platform::Canvas* uiCanvasScaler = nullptr;
  // The least side of a button on this canvas, in canvas units.
  float smallestButton = kCornerButtonUnits;

  // Creation and scene start: finds the camera and canvas and applies the current ratio, so the
  // first picture of a scene, drawn before it starts, is already at its scale.
  void Awake() override;
  void Start() override;
  // Each frame: applies the ratio again when the camera's changed.
  void Update() override;

  // Canvas scale factor := InterfaceScale(uiPixelRatio, screen, smallestButton).
  void UISetScaleFactorOnCanvas();

 private:
  // The camera pixel ratio last applied.
  int32_t uiPixelRatio = 0;
  // The screen the factor was last worked out for.
  platform::Screen screen_{0, 0};
};

}  // namespace skarnwell
