#include "input/controls_swipe_game_scene.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "input_level_scene.h"
#include "platform/touch_input.h"

namespace skarnwell::input_test {
namespace {

using platform::TouchPhase;
using platform::Vector2;

// Screen 1280 x 720: a screen width is 1280 pixels, in both directions.
class SwipeTest : public InputLevelTest {
 protected:
  void Touch(TouchPhase phase, Vector2 at) { engine_.Touch().SetTouches({{0, phase, at}}); }

  // One finger from `from` to `to`, lifted `frames` frames of 1/60 s after it landed.
  void Swipe(Vector2 from, Vector2 to, int frames) {
    Touch(TouchPhase::Began, from);
    engine_.RunFrame();
    Touch(TouchPhase::Moved, to);
    engine_.RunFrames(frames - 1);
    Touch(TouchPhase::Ended, to);
    engine_.RunFrame();
    engine_.Touch().Clear();
  }
};

struct SwipeCase {
  const char* name;
  Vector2 from, to;
  int frames;
  const char* cell;  // where the hero steps, or nullptr for no swipe
};

void PrintTo(const SwipeCase& c, std::ostream* out) {
  *out << c.name;
}

class SwipeCaseTest : public SwipeTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeCaseTest, StepsTheHeroOnlyForQuickLongEnoughStrokes) {
  const SwipeCase& c = GetParam();
  Swipe(c.from, c.to, c.frames);
  if (c.cell != nullptr) {
    EXPECT_EQ(State(), GameStates::OnHeroState);
    EXPECT_EQ(hero_->heroPosition, Cell(c.cell));
  } else {
    EXPECT_EQ(State(), GameStates::OnHoldState);
    EXPECT_EQ(hero_->heroPosition, Cell("C04"));
    EXPECT_EQ(Highlighted(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Swipe, SwipeCaseTest,
    ::testing::Values(
        // y grows upwards on the screen; row B is up.
        SwipeCase{"Right", {400, 300}, {656, 300}, 6, "C05"},
        SwipeCase{"Left", {700, 300}, {444, 310}, 6, "C03"},
        SwipeCase{"Up", {640, 200}, {650, 456}, 6, "B04"},
        SwipeCase{"Down", {640, 600}, {630, 344}, 6, "D04"},
        // 30 frames are exactly half a second; one frame more is too slow.
        SwipeCase{"HalfASecond", {400, 300}, {656, 300}, 30, "C05"},
        SwipeCase{"HalfASecondAndAFrame", {400, 300}, {656, 300}, 31, nullptr},
        // A tenth of the width counts, also upwards (128 pixels, not 72); 0.099 does not.
        SwipeCase{"TenthOfWidthAcross", {333, 400}, {461, 400}, 6, "C05"},
        SwipeCase{"TenthOfWidthUp", {300, 77}, {300, 205}, 6, "B04"},
        SwipeCase{"JustShortOfATenthUp", {300, 77}, {300, 203.72f}, 6, nullptr},
        SwipeCase{"JustShortOfATenthAcross", {333, 400}, {459.72f, 400}, 6, nullptr},
        // A diagonal with |dx| = |dy| is vertical; a pixel more across is horizontal.
        SwipeCase{"DiagonalUpRight", {517, 291}, {617, 391}, 6, "B04"},
        SwipeCase{"DiagonalDownLeft", {517, 391}, {417, 291}, 6, "D04"},
        SwipeCase{"MoreAcrossThanUp", {517, 291}, {618, 391}, 6, "C05"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwipeTest, SwipeTowardsNoOfferedStepDoesNothing) {
  Swipe({400, 300}, {656, 300}, 6);
  ASSERT_TRUE(engine_.RunUntil([this] { return State() == GameStates::OnHoldState; }, 10));
  ASSERT_EQ(hero_->heroPosition, Cell("C05"));
  Swipe({400, 300}, {656, 300}, 6);  // C06 is not part of the level
  EXPECT_EQ(State(), GameStates::OnHoldState);
  EXPECT_EQ(hero_->heroPosition, Cell("C05"));
  EXPECT_EQ(Highlighted(), "");
}

TEST_F(SwipeTest, WithTheGateShutSwipesDoNothing) {
  UserInput::userInputState = UserInputStates::userInputDisable;
  Swipe({400, 300}, {656, 300}, 6);
  EXPECT_EQ(State(), GameStates::OnHoldState);
  EXPECT_EQ(Highlighted(), "");
}

TEST_F(SwipeTest, TouchBegunWhileTheHeroMovedIsTimedFromTheLastRecordedStart) {
  Swipe({640, 300}, {640, 300}, 3);  // a tap: records its start, steps nowhere
  Point("C05");
  Click("C05");
  Touch(TouchPhase::Began, {400, 300});  // during the move: not recorded
  ASSERT_TRUE(engine_.RunUntil([this] { return State() == GameStates::OnHoldState; }, 10));
  Touch(TouchPhase::Ended, {400, 556});  // a quick swipe up, were it timed from its own start
  engine_.RunFrame();
  EXPECT_EQ(State(), GameStates::OnHoldState);
  EXPECT_EQ(hero_->heroPosition, Cell("C05"));
}

}  // namespace
}  // namespace skarnwell::input_test
