/*
 * Checks the world rectangle a sprite renderer reports, as a lower left corner plus a size. A
 * table of cases varies flip, scale and parent scale on a child object, and two plain tests cover
 * a tiled area and a renderer with no sprite. One rule gives the numbers: the pivot stays on the
 * object's position and the scaled size extends from there.
 */
#include "platform/sprite_renderer.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/scene_object.h"

namespace platform {
namespace {

struct BoundsCase {
  // Ends up as the suffix of the test's name, so it must be unique and hold no spaces.
  const char* what;
  bool flipX;
  Vector3 parentScale;
  Vector3 scale;
  Rect expected;
};

class SpriteRendererBoundsTest : public ::testing::TestWithParam<BoundsCase> {
 protected:
  Engine engine_;
};

// A 72 x 36 pixel sprite (2 x 1 units) with its pivot a quarter in from the left, on the bottom
// edge, at world position (1, 2).
TEST_P(SpriteRendererBoundsTest, CoversTheSpriteAroundItsPivot) {
  const BoundsCase& c = GetParam();
  const Sprite sprite{"Wide", 72, 36, 0.25f, 0};
  SceneObject& parent = engine_.ActiveScene().CreateObject("Parent");
  parent.SetLocalScale(c.parentScale);
  SceneObject& object = parent.CreateChild("Object");
  object.SetWorldPosition({1, 2, 0});
  object.SetLocalScale(c.scale);
  auto& renderer = object.AddComponent<SpriteRenderer>(&sprite);
  renderer.SetFlipX(c.flipX);
  const Rect bounds = renderer.WorldBounds();
  EXPECT_FLOAT_EQ(bounds.x, c.expected.x);
  EXPECT_FLOAT_EQ(bounds.y, c.expected.y);
  EXPECT_FLOAT_EQ(bounds.width, c.expected.width);
  EXPECT_FLOAT_EQ(bounds.height, c.expected.height);
}

// Unflipped, the left edge is 1 - 0.25 * 2 = 0.5; mirrored, the longer part lies to the left, so
// it is 1 - 0.75 * 2 = -0.5. Upside down, the bottom is 2 - 1 = 1. The size stays positive even
// when a scale is negative.
INSTANTIATE_TEST_SUITE_P(
    SpriteCases, SpriteRendererBoundsTest,
    ::testing::Values(
        BoundsCase{"Plain", false, {1, 1, 1}, {1, 1, 1}, {0.5f, 2, 2, 1}},
        BoundsCase{"Flipped", true, {1, 1, 1}, {1, 1, 1}, {-0.5f, 2, 2, 1}},
        BoundsCase{"Scaled", false, {1, 1, 1}, {2, 3, 1}, {0, 2, 4, 3}},
        BoundsCase{"ParentScaled", false, {2, 2, 1}, {1, 1, 1}, {0, 2, 4, 2}},
        BoundsCase{"NegativeScaleMirrors", false, {1, 1, 1}, {-1, 1, 1}, {-0.5f, 2, 2, 1}},
        BoundsCase{"FlipUndoesNegativeScale", true, {1, 1, 1}, {-1, 1, 1}, {0.5f, 2, 2, 1}},
        BoundsCase{"UpsideDown", false, {1, 1, 1}, {1, -1, 1}, {0.5f, 1, 2, 1}}),
    [](const auto& info) { return std::string(info.param.what); });

// The tiled size replaces the sprite's own 1 x 1 units: 10 * 2 = 20 wide, half of it left of x =
// 1, hence -9.
TEST(SpriteRendererTest, TiledBoundsAreTheTiledAreaScaledAroundThePivot) {
  Engine engine;
  const Sprite sprite{"Tile", 36, 36, 0.5f, 0};
  SceneObject& object = engine.ActiveScene().CreateObject("Sky");
  object.SetWorldPosition({1, 2, 0});
  object.SetLocalScale({2, 1, 1});
  auto& renderer = object.AddComponent<SpriteRenderer>(&sprite);
  renderer.SetTiledSize({10, 4});
  EXPECT_EQ(renderer.WorldBounds(), (Rect{-9, 2, 20, 4}));
}

TEST(SpriteRendererTest, WithoutASpriteBoundsAreEmptyAtThePosition) {
  Engine engine;
  SceneObject& object = engine.ActiveScene().CreateObject("Object");
  object.SetLocalPosition({3, -1, 0});
  const auto& renderer = object.AddComponent<SpriteRenderer>();
  EXPECT_EQ(renderer.WorldBounds(), (Rect{3, -1, 0, 0}));
}

}  // namespace
}  // namespace platform
