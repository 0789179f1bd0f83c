/*
 * Checks how anchors, pivot, position and size become a rectangle in screen pixels, with y growing
 * upwards. Widgets are built under a canvas, under another widget, under a plain object, or under
 * a canvas standing in the world, and their screen rectangle is then compared with numbers worked
 * out by hand. For a screen canvas the layout is done in canvas units first and multiplied by the
 * scale factor last.
 */
#include "platform/ui_rect.h"

#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui_canvas.h"

namespace platform {
namespace {

// Compares field by field with gtest's float tolerance, since scaling and anchor fractions may
// round; a failure names the edge or size that is off.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.width, expected.width);
  EXPECT_FLOAT_EQ(actual.height, expected.height);
}

class UIRectTransformTest : public ::testing::Test {
 protected:
  // Adds a child with its own RectTransform under `parent`. `size` is added to the span between
  // the anchors, so it is the full size only where both anchors coincide; a negative value then
  // leaves a margin on a stretched widget. Call Owner() on the result to nest another widget in
  // it.
  RectTransform& AddWidget(SceneObject& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                           Vector2 position, Vector2 size) {
    auto& rect = parent.CreateChild("Widget").AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
  }

  Engine engine_;  // screen 1280 x 720
  // The canvas object has no RectTransform of its own unless a test adds one.
  SceneObject& canvasObject_ = engine_.ActiveScene().CreateObject("Canvas");
  Canvas& canvas_ = canvasObject_.AddComponent<Canvas>();
};

struct LayoutCase {
  const char* what;
  float scaleFactor;
  Vector2 anchorMin, anchorMax, pivot, position, size;
  Rect expected;
};

// The base fixture is a plain gtest Test, so the parameter comes in through the interface class;
// this way both kinds of test share AddWidget and the canvas.
class UIRectLayoutTest : public UIRectTransformTest,
                         public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(UIRectLayoutTest, PlacesTheWidgetOnTheScreen) {
  const LayoutCase& c = GetParam();
  canvas_.SetScaleFactor(c.scaleFactor);
  const auto& rect =
      AddWidget(canvasObject_, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
  ExpectRect(rect.ScreenRect(), c.expected);
}

// ScaledCanvas: 1280 x 720 at factor 2 is 640 x 360 units, with its centre at (320, 180). Moving
// by (10, -20) and stepping back half of 100 x 50 gives (280, 135), which doubles to (560, 270).
// StretchedWithMargin: 1280 - 20 = 1260 wide, and the centred pivot splits the 20 into 10 on
// either side.
INSTANTIATE_TEST_SUITE_P(UILayouts, UIRectLayoutTest,
                         ::testing::Values(LayoutCase{"Centred",
                                                      1,
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {},
                                                      {100, 50},
                                                      {590, 335, 100, 50}},
                                           LayoutCase{"ScaledCanvas",
                                                      2,
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {10, -20},
                                                      {100, 50},
                                                      {560, 270, 200, 100}},
                                           LayoutCase{"TopRightCorner",
                                                      1,
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {-10, -10},
                                                      {100, 40},
                                                      {1170, 670, 100, 40}},
                                           LayoutCase{"StretchedWithMargin",
                                                      1,
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {},
                                                      {-20, -20},
                                                      {10, 10, 1260, 700}},
                                           LayoutCase{"StretchedAcrossTheBottom",
                                                      1,
                                                      {0, 0},
                                                      {1, 0},
                                                      {0.5f, 0},
                                                      {0, 8},
                                                      {0, 64},
                                                      {0, 8, 1280, 64}}),
                         [](const auto& info) { return std::string(info.param.what); });

// The badge's anchor is the middle of the panel's right edge, (200, 50) in canvas units. Less half
// its size that is (190, 40), and factor 2 makes it (380, 80). The factor is applied once, not
// again for the nested level.
TEST_F(UIRectTransformTest, ChildIsPlacedInItsParentRectangle) {
  canvas_.SetScaleFactor(2);
  auto& panel = AddWidget(canvasObject_, {0, 0}, {0, 0}, {0, 0}, {}, {200, 100});
  auto& badge = AddWidget(panel.Owner(), {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {20, 20});
  ExpectRect(panel.ScreenRect(), {0, 0, 400, 200});
  ExpectRect(badge.ScreenRect(), {380, 80, 40, 40});
}

TEST_F(UIRectTransformTest, CanvasAndWidgetsWithoutCanvasCoverTheScreen) {
  auto& canvasRect = canvasObject_.AddComponent<RectTransform>();
  // Must have no effect: the canvas's own rectangle is the screen, whatever its size delta says.
  canvasRect.SetSizeDelta({10, 10});
  ExpectRect(canvasRect.ScreenRect(), {0, 0, 1280, 720});

  SceneObject& loose = engine_.ActiveScene().CreateObject("Loose");
  const auto& rect = AddWidget(loose, {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10});
  // Resized after the widgets were laid out, so the next reads show that the rectangle follows the
  // current screen. The loose widget stays put because its anchors are at the lower left corner.
  engine_.GetScreen() = {640, 360};
  ExpectRect(rect.ScreenRect(), {5, 5, 10, 10});
  ExpectRect(canvasRect.ScreenRect(), {0, 0, 640, 360});
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A canvas in the world (a board cell's) lies where the camera shows its object; its widgets
// measure in world units, at 36 pixels per unit times the camera's pixel ratio.
TEST_F(UIRectTransformTest, WorldCanvasFollowsTheCamera) {
  SceneObject& cameraObject = engine_.ActiveScene().CreateObject("MainCamera");
  cameraObject.SetLocalPosition({1, 0, 0});
  auto& camera = cameraObject.AddComponent<PixelPerfectCamera>(320, 180);  // ratio 4 at 1280x720
  // The pixel numbers below rest on this ratio: 36 * 4 = 144 pixels per world unit, so a button of
  // 1 x 0.75 units measures 144 x 108. Stop here if it differs.
  ASSERT_EQ(camera.PixelRatio(), 4);
  canvas_.SetRenderMode(CanvasRenderMode::WorldSpace);
  canvasObject_.SetLocalPosition({2, 0.5f, 0});
  RectTransform& button =
      AddWidget(canvasObject_, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 0.75f});
  // One unit right of the camera and half a unit up: 144 px right of and 72 px above the centre.
  ExpectRect(button.ScreenRect(), {640 + 144 - 72, 360 + 72 - 54, 144, 108});
}

}  // namespace
}  // namespace platform
