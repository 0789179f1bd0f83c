/*
 * Feeds whole command lines to RunCommandLine and checks the exit code and what lands on each
 * stream. One parameterised test does the work, and each row of the table at the end is a run of
 * its own.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct Case {
  std::vector<std::string> args;
  int exitCode;
  const char* expectedOut;  // substring, or "" for nothing printed
  const char* expectedErr;
};

class CommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, ExitCodeAndMessage) {
  const Case& c = GetParam();
  std::ostringstream out, err;
  EXPECT_EQ(skarnwell::RunCommandLine(c.args, out, err), c.exitCode);
  // An empty expectation needs its own branch: find("") matches at 0 in whatever was printed, so
  // it could never fail.
  if (*c.expectedOut == '\0') {
    EXPECT_TRUE(out.str().empty()) << out.str();
  } else {
    EXPECT_NE(out.str().find(c.expectedOut), std::string::npos) << out.str();
  }
  if (*c.expectedErr == '\0') {
    EXPECT_TRUE(err.str().empty()) << err.str();
  } else {
    EXPECT_NE(err.str().find(c.expectedErr), std::string::npos) << err.str();
  }
}

// An unreadable level ends in 1 from check but in 2 from solve, so the codes can't be shared
// between commands.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandLineTest,
    ::testing::Values(
        Case{{"--help"}, 0, "skarnwell check LEVEL_FILE...", ""},
        Case{{"--version"}, 0, "skarnwell 0.", ""},
        Case{{"sim", "a.lvl", "b.lvl"}, 2, "", "skarnwell sim: unexpected argument 'b.lvl'"},
        Case{{"check", "no-such.lvl"}, 1, "", "no-such.lvl: cannot read"},
        Case{{"check"}, 2, "", "no level file given"}, Case{{"play", "a.lvl"}, 2, "", "a.lvl"},
        Case{{"solve", "a.lvl"}, 2, "", "a.lvl: cannot read"},
        Case{{"shot", "a.lvl"}, 2, "", "skarnwell shot: expected --out FILE.png"},
        Case{{"dance"}, 2, "", "unknown command 'dance'"}));

}  // namespace
