/*
 * Feeds runs of stick positions to StickDirections and compares the presses that come back with
 * the expected list. Each case uses one axis and a fresh object, so no tilt carries over from
 * another case.
 */
#include "platform/sdl/stick_directions.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using platform::sdl::InputButton;
using platform::sdl::StickDirections;
using Axis = StickDirections::Axis;

// `what` becomes the end of the test's name, so it may hold only letters, digits and underscores.
struct StickCase {
  const char* what;
  Axis axis;
  std::vector<int> values;
  std::vector<InputButton> pressed;
};

class StickDirectionsTest : public ::testing::TestWithParam<StickCase> {};

// Half of the full 32767 is about 16383, so 16000 presses nothing and 20000 does. After a press,
// falling back to 12000 does not rearm the stick, but 7000 does.
TEST_P(StickDirectionsTest, PressesOncePerPushPastHalfWay) {
  const StickCase& c = GetParam();
  StickDirections stick;
  std::vector<InputButton> pressed;
  for (int value : c.values) {
    if (auto button = stick.Move(c.axis, value)) pressed.push_back(*button);
  }
  EXPECT_EQ(pressed, c.pressed);
}

INSTANTIATE_TEST_SUITE_P(
    Sticks, StickDirectionsTest,
    ::testing::Values(StickCase{"RightThenLeft",
                                Axis::Horizontal,
                                {20000, 0, -20000},
                                {InputButton::Right, InputButton::Left}},
                      StickCase{"HeldStaysOnePress",
                                Axis::Horizontal,
                                {20000, 32767, 12000, 30000},
                                {InputButton::Right}},
                      StickCase{"BackNearTheCentreRearms",
                                Axis::Vertical,
                                {-20000, 7000, -20000},
                                {InputButton::Up, InputButton::Up}},
                      StickCase{"DownIsPositive", Axis::Vertical, {32767}, {InputButton::Down}},
                      StickCase{
                          "SmallTiltsPressNothing", Axis::Vertical, {16000, -16000, 3000}, {}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
