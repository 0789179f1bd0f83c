#include "platform/touch_input.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

namespace platform {
namespace {

TEST(TouchInputTest, HoldsWhatTheBackendReports) {
  Engine engine;
  TouchInput& touch = engine.Touch();
  EXPECT_EQ(touch.TouchCount(), 0u);
  touch.SetTouches({{7, TouchPhase::Began, {10, 20}}, {9, TouchPhase::Moved, {30, 40}}});
  ASSERT_EQ(touch.TouchCount(), 2u);
  EXPECT_EQ(touch.Touch(1).id, 9);
  EXPECT_EQ(touch.Touch(1).position, (Vector2{30, 40}));

  // Reading past the end gives a finished touch nobody acts on.
  const TouchPoint none = touch.Touch(2);
  EXPECT_EQ(none.id, -1);
  EXPECT_EQ(none.phase, TouchPhase::Canceled);

  touch.Clear();
  EXPECT_TRUE(touch.Touches().empty());
}

}  // namespace
}  // namespace platform
