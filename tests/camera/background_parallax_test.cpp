/*
 * Builds a camera with a reflection, two background layers and a foreground, then checks where
 * each layer stands once the camera has moved. Build loads the scene without running a frame; in
 * the first frame the camera manager raises the layers of a five-row level and starts their
 * parallax. From then on CameraAt moves the camera and runs the frame in which the layers follow.
 * Expected positions are whole pixels of 0.0277778 units combined with each layer's recorded
 * offset.
 */
#include "camera/background_parallax.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "camera/camera_manager.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

namespace skarnwell {
namespace {

using platform::SceneObject;
using platform::Vector3;

// The layers of a level: the rig and "MainCamera", "ReflectionCamera", two background layers
// under "backgroundLayers" and "foreground", each layer at its own height.
class ParallaxLayersTest : public ::testing::Test {
 protected:
  // The scene callback copies both parameters and fills the fixture's pointers when LoadSceneNow
  // runs it. No frame is run here, so a test can still change the manager before it starts the
  // layers.
  void Build(bool fiveRows, float pixelsPerMoveX) {
    engine_.Scenes().AddScene("Layers", [=, this](platform::Scene& scene) {
      SceneObject& rig = scene.CreateObject("MainCameraContainer");
      rig.SetWorldPosition({0, 0, -10});
      manager_ = &rig.AddComponent<CameraManager>();
      manager_->isLevel5Rows = fiveRows;
      camera_ = &rig.CreateChild("MainCamera");
      camera_->SetLocalPosition({0, 0, -10});
      manager_->gameCamera = &camera_->AddComponent<platform::OrthographicCamera>();
      reflection_ = Layer(scene.CreateObject("ReflectionCamera"), {0, -1, 5},
                          ParallaxTypes::reflectionParallax, pixelsPerMoveX);
      backgrounds_ = &scene.CreateObject("backgroundLayers");
      // The parent's height counts in the children's world height: local 0 and 0.5 under 0.25 give
      // 0.25 and 0.75, the offsets the layers record in a four-row level.
      backgrounds_->SetWorldPosition({0, 0.25f, 8});
      for (int i = 0; i < 2; ++i) {
        back_[i] = Layer(backgrounds_->CreateChild("Back" + std::to_string(i)), {0, 0.5f * i, 0},
                         ParallaxTypes::regularParallax, pixelsPerMoveX);
      }
      front_ = Layer(scene.CreateObject("foreground"), {0, -2, -1}, ParallaxTypes::regularParallax,
                     pixelsPerMoveX);
    });
    engine_.Scenes().LoadSceneNow("Layers");
  }

  // Serves root objects and children alike; for a root the local position is also the world
  // position.
  static BackgroundParallax* Layer(SceneObject& object, Vector3 local, ParallaxTypes type,
                                   float pixelsPerMoveX) {
    object.SetLocalPosition(local);
    auto& parallax = object.AddComponent<BackgroundParallax>();
    parallax.parallaxType = type;
    parallax.pixelsPerMoveX = pixelsPerMoveX;
    return &parallax;
  }

  // Puts "MainCamera" at a world point and lets the layers follow for a frame.
  void CameraAt(float x, float y) {
    // Depth -20 is the rig's -10 plus the camera's local -10, so only x and y change.
    camera_->SetWorldPosition({x, y, -20});
    engine_.RunFrame();
  }

  platform::Engine engine_;
  // These pointers refer to objects of the loaded scene and stay null until Build has run.
  CameraManager* manager_ = nullptr;
  SceneObject* camera_ = nullptr;
  SceneObject* backgrounds_ = nullptr;
  BackgroundParallax* reflection_ = nullptr;
  BackgroundParallax* back_[2] = {};
  BackgroundParallax* front_ = nullptr;
};

TEST_F(ParallaxLayersTest, FourRowLevelLeavesTheLayersWhereTheSceneHasThem) {
  Build(false, 4);
  engine_.RunFrame();
  // The reflection stands 0.15 to the right even with the camera at x 0; the same shift is part of
  // every reflectionX below.
  EXPECT_EQ(reflection_->Owner().WorldPosition(), (Vector3{0.15f, -1, 5}));
  EXPECT_EQ(backgrounds_->WorldPosition(), (Vector3{0, 0.25f, 8}));
  EXPECT_FLOAT_EQ(back_[1]->backgroundFixedOffset, 0.75f);
}

// The raise must come before the layers record their heights, since following the camera sets y
// from the recorded value. Back1 shows it: 0.25 + 0.5 + 0.5 = 1.25, where recording too early
// would keep 0.75.
TEST_F(ParallaxLayersTest, FiveRowLevelRaisesReflectionAndBackgroundsBeforeRecording) {
  Build(true, 4);
  engine_.RunFrame();
  // Raised by 0.5 and put on their depths; the foreground keeps its place.
  EXPECT_FLOAT_EQ(reflection_->backgroundFixedOffset, -0.5f);
  EXPECT_FLOAT_EQ(reflection_->Owner().WorldPosition().z, 1);
  EXPECT_EQ(backgrounds_->WorldPosition(), (Vector3{0, 0.75f, 0}));
  EXPECT_FLOAT_EQ(back_[0]->backgroundFixedOffset, 0.75f);
  EXPECT_FLOAT_EQ(back_[1]->backgroundFixedOffset, 1.25f);
  EXPECT_FLOAT_EQ(front_->backgroundFixedOffset, -2);
  for (const BackgroundParallax* layer : {reflection_, back_[0], back_[1], front_}) {
    EXPECT_TRUE(layer->canStartParallax);
  }
}

struct FollowCase {
  const char* name;
  float pixelsPerMoveX;
  float cameraX;
  float regularX;
  float reflectionX;
};

// GoogleTest finds this overload through the parameter's namespace and prints the case name
// instead of the struct's raw bytes.
void PrintTo(const FollowCase& c, std::ostream* out) {
  *out << c.name;
}

class ParallaxFollowTest : public ParallaxLayersTest,
                           public ::testing::WithParamInterface<FollowCase> {};

// A regular layer stands at the camera's x less its truncated pixels: 1 - 8 * 0.0277778 =
// 0.7777776. Truncation goes towards zero, so the case to the left mirrors it exactly. The
// reflection adds its rounded pixels to its shift: 9 * 0.0277778 + 0.15 = 0.4000002.
TEST_P(ParallaxFollowTest, LayersFollowTheCameraInWholePixels) {
  const FollowCase& c = GetParam();
  Build(false, c.pixelsPerMoveX);
  CameraAt(c.cameraX, 0);
  EXPECT_FLOAT_EQ(front_->Owner().WorldPosition().x, c.regularX);
  EXPECT_FLOAT_EQ(back_[0]->Owner().WorldPosition().x, c.regularX);
  EXPECT_FLOAT_EQ(reflection_->Owner().WorldPosition().x, c.reflectionX);
  EXPECT_FLOAT_EQ(front_->Owner().WorldPosition().z, -1);  // depth untouched
}

INSTANTIATE_TEST_SUITE_P(Parallax, ParallaxFollowTest,
                         ::testing::Values(
                             // 1.0 / 0.0277778 / 4 = 8.999992: the regular layer truncates to 8
                             // pixels, the reflection rounds to 9.
                             FollowCase{"QuarterSpeed", 4, 1.0f, 0.7777776f, 0.4000002f},
                             FollowCase{"QuarterSpeedLeft", 4, -1.0f, -0.7777776f, -0.1000002f},
                             // One: the regular layer rides with the camera, the reflection moves a
                             // whole pixel per pixel (1.0 / 0.0277778 = 35.99997, rounded to 36).
                             FollowCase{"FullSpeed", 1, 1.0f, 1.0f, 36 * 0.0277778f + 0.15f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Height ignores pixelsPerMoveX: with a value of 4, each layer still rises by the full 11 pixels,
// about 0.3056, over its recorded offset.
TEST_F(ParallaxLayersTest, VerticalFollowSnapsToWholePixelsAboveTheLayersOwnHeight) {
  Build(false, 4);
  CameraAt(0, 0.3f);  // 10.799993 pixels: 11
  EXPECT_FLOAT_EQ(front_->Owner().WorldPosition().y, 11 * 0.0277778f - 2);
  EXPECT_FLOAT_EQ(reflection_->Owner().WorldPosition().y, 11 * 0.0277778f - 1);
  EXPECT_FLOAT_EQ(back_[1]->Owner().WorldPosition().y, 11 * 0.0277778f + 0.75f);
}

TEST_F(ParallaxLayersTest, LayersStayPutUntilTheirParallaxStarts) {
  Build(false, 4);
  // Must come before the first frame, which is when the manager would start the layers.
  manager_->SetEnabled(false);  // nobody starts the layers
  CameraAt(1.0f, 0.3f);
  EXPECT_EQ(front_->Owner().WorldPosition(), (Vector3{0, -2, -1}));
  EXPECT_FALSE(front_->canStartParallax);
}

}  // namespace
}  // namespace skarnwell
