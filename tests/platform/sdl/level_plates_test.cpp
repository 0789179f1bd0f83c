// The level selection's plates read "1 - 7" as one line: drawn by the software renderer, the area
// number and the level's "- 7" stand a space apart and together sit in the middle of the plate,
// for one-digit and two-digit levels, on a desktop and on a phone held upright.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/sim_level_loader.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/scene_object.h"
#include "platform/ui_rect.h"
#include "platform/ui_text.h"
#include "sdl_test_support.h"
#include "software_screen.h"

namespace {

using platform::Rect;
using platform::Vector2;

struct Columns {
  float left = 1e9f, right = -1e9f;
};

struct PlateCase {
  int width, height;
};

class LevelPlates : public ::testing::TestWithParam<PlateCase> {
 protected:
  void SetUp() override {
    sdl_test::UseHeadlessDrivers();
    std::string error;
    ASSERT_TRUE(context_.Start(error)) << error;
    screen_ = std::make_unique<sdl_test::SoftwareScreen>(GetParam().width, GetParam().height);
    ASSERT_TRUE(screen_->Ready());
    engine_.GetScreen() = {GetParam().width, GetParam().height};
    engine_.GetResources().SetPixelsWanted(true);
    ASSERT_TRUE(skarnwell::LoadGame(engine_, error)) << error;
    ASSERT_TRUE(engine_.Scenes().LoadSceneNow("LevelSelectionScreen"));
    engine_.RunFor(3);
  }

  // The screen columns where the label's words are drawn: the picture with and without them.
  Columns Drawn(platform::TextLabel& label) {
    const std::vector<std::uint32_t> with = screen_->Draw(engine_);
    label.Owner().SetActive(false);
    const std::vector<std::uint32_t> without = screen_->Draw(engine_);
    label.Owner().SetActive(true);
    const Rect box = label.Owner().GetComponent<platform::RectTransform>()->ScreenRect();
    Columns columns;
    for (float y = box.y; y < box.y + box.height; ++y) {
      for (float x = box.x; x < box.x + box.width; ++x) {
        if (screen_->At(with, {x, y}) == screen_->At(without, {x, y})) continue;
        columns.left = std::min(columns.left, x);
        columns.right = std::max(columns.right, x + 1);
      }
    }
    return columns;
  }

  platform::sdl::SdlContext context_;
  std::unique_ptr<sdl_test::SoftwareScreen> screen_;
  platform::Engine engine_;
};

TEST_P(LevelPlates, AreaAndLevelReadAsOneLineInThePlatesMiddle) {
  for (const char* plate :
       {"LevelSelectionLevel01", "LevelSelectionLevel07", "LevelSelectionLevel10"}) {
    SCOPED_TRACE(plate);
    platform::SceneObject* container = engine_.FindObject(plate);
    ASSERT_NE(container, nullptr);
    auto* area = container->FindChild("ButtonAreaText")->GetComponent<platform::TextLabel>();
    auto* level = container->FindChild("ButtonLevelText")->GetComponent<platform::TextLabel>();
    // Drawn in full, whatever the plate's fade has reached.
    for (platform::TextLabel* label : {area, level}) label->SetColor({1, 1, 1, 1});
    const Columns number = Drawn(*area);
    const Columns rest = Drawn(*level);
    ASSERT_LT(number.left, number.right) << "the area number is drawn";
    ASSERT_LT(rest.left, rest.right) << "the level is drawn";
    // One space between the number and the dash: about a third of the number's width (a
    // digit), never the several spaces of a gap nor letters that touch.
    const float digit = number.right - number.left;
    const float gap = rest.left - number.right;
    EXPECT_GT(gap, 0.2f * digit);
    EXPECT_LT(gap, 1.0f * digit);
    const Rect box = container->GetComponent<platform::RectTransform>()->ScreenRect();
    const float middle = (number.left + rest.right) / 2;
    EXPECT_NEAR(middle, box.x + box.width / 2, digit) << "the line in the plate's middle";
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LevelPlates,
                         ::testing::Values(PlateCase{1280, 720}, PlateCase{390, 844}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
