/*
 * Checks how a pixel-perfect camera picks a whole-number scale from the screen size, converts
 * between world and screen points, and sets the size of the orthographic camera on the same
 * object. Tests change the engine's screen directly; the ratio follows at once, while the
 * orthographic size is read after a frame has run.
 */
#include "platform/camera.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/scene_object.h"

namespace platform {
namespace {

struct RatioCase {
  int width, height;
  int expected;
};

class CameraPixelRatioTest : public ::testing::TestWithParam<RatioCase> {};

TEST_P(CameraPixelRatioTest, IsTheLargestWholeScaleThatFits) {
  Engine engine;
  auto& camera = engine.ActiveScene().CreateObject("Camera").AddComponent<PixelPerfectCamera>();
  // Set after the camera exists and with no frame run, so PixelRatio has to read the current
  // screen size.
  engine.GetScreen() = {GetParam().width, GetParam().height};
  EXPECT_EQ(camera.PixelRatio(), GetParam().expected);
}

// The smaller whole quotient against 320 x 180 wins: 1279 x 720 gives min(3, 4) = 3. Screens below
// the reference would give 0 and are raised to 1.
INSTANTIATE_TEST_SUITE_P(CameraScreens, CameraPixelRatioTest,
                         ::testing::Values(RatioCase{1280, 720, 4}, RatioCase{1920, 1080, 6},
                                           RatioCase{1279, 720, 3}, RatioCase{800, 600, 2},
                                           RatioCase{2560, 1080, 6}, RatioCase{320, 180, 1},
                                           RatioCase{200, 100, 1}, RatioCase{0, 0, 1}));

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() { object_.SetLocalPosition({2, 1, -10}); }

  Engine engine_;
  // Members are built in declaration order, so the engine must stay above the object and the
  // object above its components.
  SceneObject& object_ = engine_.ActiveScene().CreateObject("Camera");
  OrthographicCamera& view_ = object_.AddComponent<OrthographicCamera>();
  PixelPerfectCamera& camera_ = object_.AddComponent<PixelPerfectCamera>(320, 180);
};

TEST_F(CameraTest, MapsWorldAndScreenAroundTheCameraPosition) {
  // 1280 x 720 gives ratio 4: 144 screen pixels per unit, camera at the screen centre.
  const Vector2 centre = camera_.WorldToScreen({2, 1, 0});
  EXPECT_FLOAT_EQ(centre.x, 640);
  EXPECT_FLOAT_EQ(centre.y, 360);
  // One unit right is 640 + 144 = 784; half a unit up is 360 + 72 = 432.
  const Vector2 upRight = camera_.WorldToScreen({3, 1.5f, 0});
  EXPECT_FLOAT_EQ(upRight.x, 784);
  EXPECT_FLOAT_EQ(upRight.y, 432);  // y grows upwards
  const Vector3 corner = camera_.ScreenToWorld({0, 0});
  EXPECT_FLOAT_EQ(corner.x, 2 - 640 / 144.0f);
  EXPECT_FLOAT_EQ(corner.y, 1 - 2.5f);
  const Vector2 back = camera_.WorldToScreen(camera_.ScreenToWorld({100, 650}));
  EXPECT_NEAR(back.x, 100, 1e-3f);
  EXPECT_NEAR(back.y, 650, 1e-3f);
}

TEST_F(CameraTest, FollowsScreenChangesEachFrame) {
  engine_.RunFrames(1);
  EXPECT_FLOAT_EQ(view_.OrthographicSize(), 2.5f);  // 720 / 2 / 144
  engine_.GetScreen() = {1920, 1080};
  engine_.RunFrames(1);
  EXPECT_EQ(camera_.PixelRatio(), 6);
  EXPECT_FLOAT_EQ(view_.OrthographicSize(), 2.5f);  // 1080 / 2 / 216
  engine_.GetScreen() = {1000, 700};
  engine_.RunFrames(1);
  // min(1000 / 320, 700 / 180) is 3 in whole numbers, so a unit covers 36 * 3 = 108 pixels and the
  // size is about 3.24.
  EXPECT_FLOAT_EQ(view_.OrthographicSize(), 700 / 2.0f / (36 * 3));
}

TEST_F(CameraTest, RefusesAnEmptyReferenceResolution) {
  // One bad dimension rejects the whole call, so the ratio stays 4.
  camera_.SetReferenceResolution(0, 180);
  EXPECT_EQ(camera_.ReferenceWidth(), 320);
  EXPECT_EQ(camera_.PixelRatio(), 4);
}

}  // namespace
}  // namespace platform
