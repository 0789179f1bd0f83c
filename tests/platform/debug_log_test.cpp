/*
 * Checks that the echo level filters what reaches the stream, with plain Write lines ranking below
 * warnings, while the log itself stores every line.
 */
#include "platform/debug_log.h"

#include <gtest/gtest.h>

#include <sstream>

namespace platform {
namespace {

TEST(DebugLogTest, EchoesOnlyLinesOfItsLevelOrWorseButKeepsThemAll) {
  DebugLog log;
  std::ostringstream echo;
  log.SetEcho(&echo, LogLevel::Warning);
  log.Write("Hero used special skill: none");
  log.Warning("unknown state 'Jump'");
  log.Error("hero.art:4: row 2 is 11 wide, expected 12");
  EXPECT_EQ(echo.str(),
            "warning: unknown state 'Jump'\nerror: hero.art:4: row 2 is 11 wide, expected 12\n");
  EXPECT_EQ(log.Lines().size(), 3u) << "tests and the sim still read every line";
  // A null stream turns echoing off; the earlier stream must receive nothing more.
  log.SetEcho(nullptr);
  log.Error("not echoed");
  EXPECT_EQ(echo.str().find("not echoed"), std::string::npos);
}

}  // namespace
}  // namespace platform
