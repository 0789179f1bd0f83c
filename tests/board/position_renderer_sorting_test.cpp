/*
 * Puts one sprite in a scene and checks the sorting order that PositionRendererSorting gives it
 * from its height on screen. The expected orders follow 10000 - 100 * y, with y taken at a
 * reference line on the sprite, so lower sprites get higher orders. Load runs no frame itself, so
 * each test decides when the first sort happens.
 */
#include "board/position_renderer_sorting.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"

namespace skarnwell {
namespace {

using platform::Engine;
using platform::Scene;
using platform::SceneObject;
using platform::SpriteRenderer;

// One world unit tall, pivot in the middle: the bounds' centre is the object's y, half-height 0.5.
const platform::Sprite kUnitSprite{"Test/unit", platform::kPixelsPerUnit, platform::kPixelsPerUnit,
                                   0.5f, 0.5f};

class DepthSortTest : public ::testing::Test {
 protected:
  void Load(float centreY, float boundOffset, bool isStatic = false) {
    engine_.Scenes().AddScene("Sorting", [=, this](Scene& scene) {
      object_ = &scene.CreateObject("Sprite");
      object_->SetLocalPosition({0, centreY, 0});
      renderer_ = &object_->AddComponent<SpriteRenderer>(&kUnitSprite);
      sorting_ = &object_->AddComponent<PositionRendererSorting>();
      // Both settings are in place before the first frame, in which the component reads them.
      sorting_->spriteBoundYOffset = boundOffset;
      sorting_->isStaticObject = isStatic;
    });
    ASSERT_TRUE(engine_.Scenes().LoadSceneNow("Sorting"));
  }

  void MoveTo(float y) { object_->SetLocalPosition({0, y, 0}); }

  Engine engine_;
  SceneObject* object_ = nullptr;
  SpriteRenderer* renderer_ = nullptr;
  PositionRendererSorting* sorting_ = nullptr;
};

// The line lies boundOffset sprite heights below the top edge. With centre 1.5 and offset 1 it is
// 2.0 - 1 = 1.0, so the order is 10000 - 100 = 9900.
struct SortCase {
  float centreY;
  float boundOffset;
  int order;
};

class DepthSortOrderTest : public DepthSortTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(DepthSortOrderTest, FirstFrameSortsByTheReferenceLine) {
  Load(GetParam().centreY, GetParam().boundOffset);
  engine_.RunFrames(1);
  EXPECT_EQ(renderer_->SortingOrder(), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(DepthSortLines, DepthSortOrderTest,
                         ::testing::Values(SortCase{1.5f, 1, 9900},      // bottom edge at 1.0
                                           SortCase{1.5f, 0.5f, 9850},   // middle at 1.5
                                           SortCase{1.5f, 0, 9800},      // top edge at 2.0
                                           SortCase{-1.845f, 1, 10234},  // 10234.5, truncated
                                           SortCase{-0.2f, 0.5f, 10020}));

TEST_F(DepthSortTest, MovingSpriteIsResortedWithinATenthOfASecond) {
  Load(1.5f, 1);
  engine_.RunFrames(1);
  MoveTo(0.5f);

  engine_.RunFrames(1);
  EXPECT_EQ(renderer_->SortingOrder(), 9900) << "the interval has not run out yet";
  engine_.RunFor(0.1);
  // The bottom edge is now at 0.5 - 0.5 = 0, which gives 10000.
  EXPECT_EQ(renderer_->SortingOrder(), 10000);
}

TEST_F(DepthSortTest, StaticSpriteKeepsItsFirstOrder) {
  Load(1.5f, 1, true);
  engine_.RunFrames(1);
  MoveTo(-3);

  engine_.RunFor(0.5);

  // Sorting again at y = -3 would give 10350, from a bottom edge at -3.5. The component has
  // switched itself off after its first sort, so 9900 stays.
  EXPECT_EQ(renderer_->SortingOrder(), 9900);
  EXPECT_FALSE(sorting_->Enabled());
}

}  // namespace
}  // namespace skarnwell
