#include "platform/process_age.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The test binary started moments ago: a misread kernel record would give the machine's
// uptime, a negative age or nothing that grows.
TEST(ProcessAgeTest, IsTheAgeOfThisProcessAndGrows) {
  const double first = SecondsSinceProcessStart();
  EXPECT_GE(first, 0);
  EXPECT_LT(first, 600);
  double later = first;
  for (int i = 0; i < 100000000 && later <= first; ++i) later = SecondsSinceProcessStart();
  EXPECT_GT(later, first);
}

}  // namespace
}  // namespace platform
