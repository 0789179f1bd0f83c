/*
 * Checks how the canvas scale and the background panel follow the screen size, and what the
 * interface components change when a scene starts. The fixture sets the screen first, then loads a
 * level scene with a camera, a canvas and its children and runs one frame, so the tests see the
 * state after start-up. Size changes travel in two steps: the scaler updates the canvas, then the
 * background reads the canvas.
 */
#include <gtest/gtest.h>

#include "menus/ui_background_scaler.h"
#include "menus/ui_canvas_scaler.h"
#include "menus/ui_game_canvas.h"
#include "menus/ui_game_limit_mask_unhide.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"

namespace skarnwell {
namespace {

using platform::Engine;
using platform::Scene;
using platform::SceneObject;

class UIScreenScalingTest : public ::testing::Test {
 protected:
  UIScreenScalingTest() {
    engine_.GetScreen() = {640, 360};  // pixel ratio 2 for a 320 x 180 reference
    engine_.Scenes().AddScene("Level", [this](Scene& scene) {
      SceneObject& camera = scene.CreateObject("MainCamera");
      camera.AddComponent<platform::OrthographicCamera>();
      camera.AddComponent<platform::PixelPerfectCamera>(320, 180);
      SceneObject& canvas = scene.CreateObject("UIGameCanvas");
      canvas_ = &canvas.AddComponent<platform::Canvas>();
      canvas.AddComponent<platform::RectTransform>();
      canvas.AddComponent<UICanvasScaler>();
      auto& registry = canvas.AddComponent<UIGameCanvas>();
      registry.uICanvas = canvas_;
      // Starts in the mode the test does not expect, so that finding the overlay mode later proves
      // the start-up changed it.
      canvas_->SetRenderMode(platform::CanvasRenderMode::WorldSpace);
      SceneObject& background = canvas.CreateChild("Background");
      panel_ = &background.AddComponent<platform::RectTransform>();
      background.AddComponent<UIBackgroundScaler>().uiGameSceneVerifier = true;
      SceneObject& mask = canvas.CreateChild("GameLimitMask");
      mask_ = &mask.AddComponent<platform::Image>();
      // The low alpha must become 1 at start, while the uneven red, green and blue show that the
      // colour itself is kept.
      mask_->SetColor({0.2f, 0.3f, 0.4f, 0.1f});
      mask.AddComponent<UIGameLimitMaskUnhide>();
    });
    engine_.Scenes().LoadSceneNow("Level");
    engine_.RunFrames(1);
  }

  Engine engine_;
  // These pointers are set by the scene builder and belong to objects inside engine_.
  platform::Canvas* canvas_ = nullptr;
  platform::RectTransform* panel_ = nullptr;
  platform::Image* mask_ = nullptr;
};

// At 640 x 360 the pixel ratio is 2 and the scale 1, so the panel is as large as the screen in
// pixels.
TEST_F(UIScreenScalingTest, SceneStartScalesTheCanvasShowsTheMaskAndOverlaysTheInterface) {
  EXPECT_FLOAT_EQ(canvas_->ScaleFactor(), 1);
  EXPECT_EQ(canvas_->RenderMode(), platform::CanvasRenderMode::ScreenSpaceOverlay);
  EXPECT_EQ(mask_->GetColor(), (platform::Color{0.2f, 0.3f, 0.4f, 1}));
  EXPECT_EQ(panel_->SizeDelta(), (platform::Vector2{640, 360}));
}

TEST_F(UIScreenScalingTest, ScreenChangesReachScaleAndBackgroundOnTheNextFrame) {
  struct Case {
    int width, height;
    float scale;
    platform::Vector2 panel;
  };
  // The scale is half the whole-number pixel ratio, and the panel is the screen divided by the
  // scale. At 960 x 540 the ratio is 3, the scale 1.5 and the panel 640 x 360. At 1300 x 720 the
  // ratio stays 4, so the 20 spare pixels widen the panel to 650. At 640 x 400 the spare height
  // goes to the panel in the same way.
  for (const Case c : {Case{960, 540, 1.5f, {640, 360}}, Case{1280, 720, 2, {640, 360}},
                       Case{1300, 720, 2, {650, 360}}, Case{640, 400, 1, {640, 400}}}) {
    SCOPED_TRACE(c.width);
    engine_.GetScreen() = {c.width, c.height};
    engine_.RunFrames(1);
    EXPECT_FLOAT_EQ(canvas_->ScaleFactor(), c.scale);
    engine_.RunFrames(1);  // the panel reads the canvas as the scaler left it
    EXPECT_EQ(panel_->SizeDelta(), c.panel);
  }
}

}  // namespace
}  // namespace skarnwell
