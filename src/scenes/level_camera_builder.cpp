#include "scenes/level_camera_builder.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "camera/background_parallax.h"
#include "camera/board_view.h"
#include "camera/camera_manager.h"
#include "platform/camera.h"
#include "platform/math.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"
#include "rules/level_file.h"
#include "rules/move_positions_list.h"
#include "scenes/level_layout.h"
#include "scenes/level_scene_parts.h"
#include "scenes/scene_object_kit.h"

namespace skarnwell {

namespace {

using platform::SceneObject;
using platform::Vector2;

// Big enough for the whole nine-column board with a cell of margin on each side, at 36 pixels
// per unit.
constexpr int kReferenceWidth = 396;
constexpr int kReferenceHeight = 216;
constexpr float kCameraDepth = -10;

// One area's look. Its pictures are "Sprites/Background/<folder>/<part>" (docs/art.md). Every
// layer stands on the view's centre (the parallax keeps it there), so places are from the
// centre of the screen, in world units; the pictures' pivots put the water's edge on the
// layers' own height, behind the middle of the board.
struct AreaBackdrop {
  const char* folder;
  std::uint32_t sky;  // RRGGBB of the clear colour: the top of the sky, under the stars
  Vector2 moonAt;     // above the board and under the heads-up display's top row
  const char* high;   // a part tiled sideways high in the sky, or empty for a clear night
};

// One row per area, in area order.
constexpr AreaBackdrop kAreas[] = {
    {"Marsh", 0x10142a, {2.4f, 2.05f}, ""},         // moonlit marsh, still water, reeds
    {"Cliffs", 0x151322, {-2.2f, 2.1f}, "Clouds"},  // storm on the sea cliffs
    {"Temple", 0x0c1719, {2.0f, 2.05f}, ""},        // ruined temple in a drowned forest
    {"Pass", 0x0b1030, {-2.3f, 2.1f}, "Aurora"},    // frozen pass, peaks, pines, ice
    {"Eye", 0x170a18, {0, 2.2f}, "Clouds"},         // the storm's eye, rock adrift
};

std::string Picture(const AreaBackdrop& area, std::string_view part) {
  return std::string("Sprites/Background/") + area.folder + "/" + std::string(part);
}

// Wide and tall enough for any window the pixel-perfect camera allows, down to a tall phone
// held upright at ratio 1 (20 x 36 units), plus each layer's drift as the camera crosses the
// board: at most 0.25 units for the mountains, 0.5 for the hills and 1.65 for the water.
constexpr Vector2 kSkySize{40, 40};
constexpr float kLandWidth = 24;
constexpr float kWaterWidth = 28;
constexpr float kWaterDepth = 20;
// The haze starts below the water's edge so no gap opens between them.
constexpr float kHazeBottom = -0.5f;
constexpr float kHighBottom = 1.9f;  // a high part reaches 2.5 units above it
// Just under the bottom of a 720-pixel-high screen at ratio 3, the most common view.
constexpr float kFrontBottom = -3.35f;

// Farthest first, all behind the board (its floor is at -1); the foreground too, so its details
// never hide a piece standing on the bottom row.
constexpr int kSkyOrder = -1030;
constexpr int kHazeOrder = -1029;
constexpr int kMoonOrder = -1028;
constexpr int kHighOrder = -1027;
constexpr int kFarOrder = -1020;
constexpr int kNearOrder = -1010;
constexpr int kWaterOrder = -1006;
constexpr int kShoreOrder = -1005;
constexpr int kFrontOrder = -100;

struct LayerPlan {
  const char* name;
  float pixelsPerMoveX;
  float depth;
  const char* part;  // the area's picture for the layer
  int order;
};

// Farther layers drift slower; the sky stays put on screen.
constexpr LayerPlan kBackgroundLayers[] = {
    {"BackgroundSky", 1, 30, "Stars", kSkyOrder},
    {"BackgroundMountains", 8, 20, "Far", kFarOrder},
    {"BackgroundHills", 4, 10, "Near", kNearOrder},
};

const AreaBackdrop& BackdropOf(int area) {
  return kAreas[std::clamp(area, 1, static_cast<int>(std::size(kAreas))) - 1];
}

platform::Color Rgb(std::uint32_t rgb) {
  auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFu) / 255; };
  return {channel(16), channel(8), channel(0), 1};
}

// Shows `picture` on the object, repeated over `width` units and, when `height` is 0, one
// picture high (a strip); a width of 0 draws it once.
void Dress(SceneObject& object, std::string_view picture, int order, float width = 0,
           float height = 0) {
  platform::SpriteRenderer& renderer = scene_kit::Sprite(object, picture);
  renderer.SetSortingOrder(order);
  const platform::Sprite* sprite = renderer.GetSprite();
  if (width <= 0 || sprite == nullptr) return;
  const float pictureHeight = static_cast<float>(sprite->height) / platform::kPixelsPerUnit;
  renderer.SetTiledSize({width, height > 0 ? height : pictureHeight});
}

void Part(SceneObject& layer, std::string name, std::string_view picture, Vector2 at, int order,
          float width = 0, float height = 0) {
  SceneObject& part = layer.CreateChild(std::move(name));
  part.SetLocalPosition({at.x, at.y, 0});
  Dress(part, picture, order, width, height);
}

BackgroundParallax& Layer(SceneObject& object, SceneObject& camera, float pixelsPerMoveX,
                          ParallaxTypes type) {
  scene_kit::Sprite(object);
  auto& parallax = object.AddComponent<BackgroundParallax>();
  parallax.gameCamera = &camera;
  parallax.pixelsPerMoveX = pixelsPerMoveX;
  parallax.parallaxType = type;
  return parallax;
}

void BuildParallaxLayers(LevelSceneParts& parts, SceneObject& camera, const AreaBackdrop& area) {
  SceneObject& reflection = parts.scene->CreateObject("ReflectionCamera");
  reflection.SetLocalPosition({0, 0, 1});
  Layer(reflection, camera, 4, ParallaxTypes::reflectionParallax);
  Dress(reflection, Picture(area, "Shore"), kShoreOrder, kWaterWidth);
  const float shoreHeight = reflection.GetComponent<platform::SpriteRenderer>()->TiledSize().y;
  Part(reflection, "Water", Picture(area, "Water"), {0, -shoreHeight}, kWaterOrder, kWaterWidth,
       kWaterDepth);

  SceneObject& background = parts.scene->CreateObject("backgroundLayers");
  for (const LayerPlan& plan : kBackgroundLayers) {
    SceneObject& layer = background.CreateChild(plan.name);
    layer.SetLocalPosition({0, 0, plan.depth});
    Layer(layer, camera, plan.pixelsPerMoveX, ParallaxTypes::regularParallax);
    const bool sky = plan.pixelsPerMoveX == 1;
    Dress(layer, Picture(area, plan.part), plan.order, sky ? kSkySize.x : kLandWidth,
          sky ? kSkySize.y : 0);
  }
  SceneObject& sky = *background.Child(0);
  Part(sky, "SkyHaze", Picture(area, "Haze"), {0, kHazeBottom}, kHazeOrder, kSkySize.x);
  Part(sky, "Moon", Picture(area, "Moon"), area.moonAt, kMoonOrder);
  if (*area.high != '\0') {
    Part(sky, area.high, Picture(area, area.high), {0, kHighBottom}, kHighOrder, kSkySize.x);
  }

  SceneObject& foreground = parts.scene->CreateObject("foreground");
  foreground.SetLocalPosition({0, 0, -1});
  Layer(foreground, camera, 1, ParallaxTypes::regularParallax);
  Part(foreground, "ForegroundDetails", Picture(area, "Front"), {0, kFrontBottom}, kFrontOrder,
       kSkySize.x);
}

// The floor tiles of the level's cells.
BoardExtent ExtentOf(const LevelDescription& level) {
  BoardExtent extent{1e9f, -1e9f, 1e9f, -1e9f};
  for (int row = 0; row < kBoardRows; ++row) {
    for (int column = 0; column < kBoardColumns; ++column) {
      if (!level.Cell(MovePositionAt(row, column)).active) continue;
      const platform::Vector3 at = CellWorldPosition(row, column);
      extent.left = std::min(extent.left, at.x - kCellSpacingX / 2);
      extent.right = std::max(extent.right, at.x + kCellSpacingX / 2);
      extent.bottom = std::min(extent.bottom, at.y - kCellSpacingY / 2);
      extent.top = std::max(extent.top, at.y + kCellSpacingY / 2);
    }
  }
  return extent.left <= extent.right ? extent : BoardExtent{};
}

}  // namespace

int BackdropArea(int levelNumber) {
  return std::clamp((levelNumber - 1) / 10 + 1, 1, static_cast<int>(std::size(kAreas)));
}

std::vector<std::string> BackdropPictures(int area) {
  const AreaBackdrop& backdrop = BackdropOf(area);
  std::vector<std::string> pictures;
  for (const char* part : {"Stars", "Haze", "Moon", "Far", "Near", "Shore", "Water", "Front"}) {
    pictures.push_back(Picture(backdrop, part));
  }
  if (*backdrop.high != '\0') pictures.push_back(Picture(backdrop, backdrop.high));
  return pictures;
}

void BuildLevelCamera(LevelSceneParts& parts) {
  const AreaBackdrop& area = BackdropOf(BackdropArea(parts.level->levelNumber));
  SceneObject& rig = parts.scene->CreateObject("MainCameraContainer");
  rig.SetLocalPosition({0, 0, kCameraDepth});
  auto& manager = rig.AddComponent<CameraManager>();
  SceneObject& camera = rig.CreateChild("MainCamera");
  camera.SetLocalPosition({0, 0, kCameraDepth});
  manager.gameCamera = &camera.AddComponent<platform::OrthographicCamera>();
  manager.gameCamera->SetBackgroundColor(Rgb(area.sky));
  // Every level shows the whole 5 x 9 grid at one scale, the largest that leaves the heads-up
  // display its room; the reference stays for code that reads it.
  camera.AddComponent<platform::PixelPerfectCamera>(kReferenceWidth, kReferenceHeight)
      .SetPixelRatioRule([](platform::Screen screen) {
        return ChooseBoardView(screen, BoardExtent{}).pixelRatio;
      });
  manager.boardExtent = ExtentOf(*parts.level);
  parts.cameraManager = &manager;
  parts.mainCamera = &camera;
  BuildParallaxLayers(parts, camera, area);
}

}  // namespace skarnwell
