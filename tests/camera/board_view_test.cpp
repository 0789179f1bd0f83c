#include "camera/board_view.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/sprite.h"

namespace skarnwell {
namespace {

TEST(BoardViewTest, EachScreenGetsTheLargestScaleThatLeavesTheDisplayItsRoom) {
  struct Case {
    int width, height;
    int ratio;
    float interfaceScale;
    HudShape shape;
  };
  const Case cases[] = {
      {1280, 720, 3, 1.5f, HudShape::Wide},    {800, 600, 2, 1, HudShape::Wide},
      {844, 390, 2, 1, HudShape::SideColumns}, {2532, 1170, 6, 3, HudShape::SideColumns},
      {390, 844, 1, 1, HudShape::Tall},        {1170, 2532, 3, 2.5f, HudShape::Tall},
      {1920, 1080, 4, 2, HudShape::Wide},      {320, 200, 1, 1, HudShape::Wide},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const BoardView view = ChooseBoardView({c.width, c.height}, BoardExtent{});
    EXPECT_EQ(view.pixelRatio, c.ratio);
    EXPECT_FLOAT_EQ(view.interfaceScale, c.interfaceScale);
    EXPECT_EQ(view.shape, c.shape);
  }
}

// The lean towards the hero stays where the board fits around it, and gives way where it would
// push the far edge off screen.
TEST(BoardViewTest, TheCameraLeansOnlyAsFarAsKeepsEveryTileInTheFreeArea) {
  const platform::Screen screen{1280, 720};
  const BoardExtent full;
  const BoardView view = ChooseBoardView(screen, full);
  const float perUnit = static_cast<float>(platform::kPixelsPerUnit * view.pixelRatio);
  for (const float focusX : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
    SCOPED_TRACE(focusX);
    const platform::Vector2 camera = FrameCamera({focusX, 0.125f}, screen, view, full);
    const float left = 640 + (full.left - camera.x) * perUnit;
    const float right = 640 + (full.right - camera.x) * perUnit;
    const float bottom = 360 + (full.bottom - camera.y) * perUnit;
    const float top = 360 + (full.top - camera.y) * perUnit;
    EXPECT_GE(left, view.free.x - 0.01f);
    EXPECT_LE(right, view.free.x + view.free.width + 0.01f);
    EXPECT_GE(bottom, view.free.y - 0.01f);
    EXPECT_LE(top, view.free.y + view.free.height + 0.01f);
  }
  // Upright the board stands centred across, wherever the hero is.
  const platform::Screen upright{1170, 2532};
  const BoardView tall = ChooseBoardView(upright, full);
  for (const float focusX : {-2.0f, 2.0f}) {
    EXPECT_FLOAT_EQ(FrameCamera({focusX, 0}, upright, tall, full).x, 0);
  }
  // Two cells in the middle: room on every side, so the focus stands as it is.
  const BoardExtent small{-1, 1, -0.375f, 0.375f};
  const platform::Vector2 camera = FrameCamera({0.5f, -0.2f}, screen, view, small);
  EXPECT_FLOAT_EQ(camera.x, 0.5f);
  EXPECT_FLOAT_EQ(camera.y, -0.2f);
}

}  // namespace
}  // namespace skarnwell
