#include "scenes/level_camera_builder.h"

#include <string>

#include "camera/background_parallax.h"
#include "camera/camera_manager.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "scenes/level_scene_parts.h"
#include "scenes/scene_object_kit.h"

namespace skarnwell {

namespace {

using platform::SceneObject;

// Big enough for the whole nine-column board with a cell of margin on each side, at 36 pixels
// per unit.
constexpr int kReferenceWidth = 396;
constexpr int kReferenceHeight = 216;
constexpr float kCameraDepth = -10;

struct LayerSpec {
  const char* name;
  float pixelsPerMoveX;
  float depth;
  const char* picture;  // empty: the window's night colour shows through
};

// Farther layers drift slower; the sky stays put on screen.
constexpr LayerSpec kBackgroundLayers[] = {
    {"BackgroundSky", 1, 30, "Sprites/Background/Moon"},
    {"BackgroundMountains", 8, 20, "Sprites/Background/StormCloud"},
    {"BackgroundHills", 4, 10, ""},
};

BackgroundParallax& Layer(SceneObject& object, SceneObject& camera, float pixelsPerMoveX,
                          ParallaxTypes type) {
  scene_kit::Sprite(object);
  auto& parallax = object.AddComponent<BackgroundParallax>();
  parallax.gameCamera = &camera;
  parallax.pixelsPerMoveX = pixelsPerMoveX;
  parallax.parallaxType = type;
  return parallax;
}

void BuildParallaxLayers(LevelSceneParts& parts, SceneObject& camera) {
  SceneObject& reflection = parts.scene->CreateObject("ReflectionCamera");
  reflection.SetLocalPosition({0, 0, 1});
  Layer(reflection, camera, 4, ParallaxTypes::reflectionParallax);
  SceneObject& background = parts.scene->CreateObject("backgroundLayers");
  for (const LayerSpec& layerSpec : kBackgroundLayers) {
    SceneObject& layer = background.CreateChild(layerSpec.name);
    layer.SetLocalPosition({0, 0, layerSpec.depth});
    Layer(layer, camera, layerSpec.pixelsPerMoveX, ParallaxTypes::regularParallax);
    // Behind the board, farthest first.
    scene_kit::Sprite(layer, layerSpec.picture)
        .SetSortingOrder(-1000 - static_cast<int>(layerSpec.depth));
  }
  SceneObject& foreground = parts.scene->CreateObject("foreground");
  foreground.SetLocalPosition({0, 0, -1});
  Layer(foreground, camera, 1, ParallaxTypes::regularParallax);
}

}  // namespace

void BuildLevelCamera(LevelSceneParts& parts) {
  SceneObject& rig = parts.scene->CreateObject("MainCameraContainer");
  rig.SetLocalPosition({0, 0, kCameraDepth});
  auto& manager = rig.AddComponent<CameraManager>();
  SceneObject& camera = rig.CreateChild("MainCamera");
  camera.SetLocalPosition({0, 0, kCameraDepth});
  manager.gameCamera = &camera.AddComponent<platform::OrthographicCamera>();
  camera.AddComponent<platform::PixelPerfectCamera>(kReferenceWidth, kReferenceHeight);
  parts.cameraManager = &manager;
  parts.mainCamera = &camera;
  BuildParallaxLayers(parts, camera);
}

}  // namespace skarnwell
