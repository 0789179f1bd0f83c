/*
 * Runs the check command over fixture levels and a garbage file written on the spot, and holds it
 * to its exit codes: 0 when each file is valid, 1 when one fails, 2 for a bad command line. Most
 * tests go through Check, which hands RunCheck two string streams so that results and errors are
 * compared apart. The last one enters through RunCommandLine, to show that the word "check" leads
 * to the same command.
 */
#include "app/check_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace skarnwell {
namespace {

const std::string kFixtures = SKARNWELL_TEST_DATA_DIR "/scenes/fixtures/";
const std::string kValid = kFixtures + "static_only.lvl";
const std::string kEveryLine = kFixtures + "every_line.lvl";
const std::string kMissing = kFixtures + "missing.lvl";

struct CheckRun {
  int exitCode;
  std::string out;
  std::string err;
};

CheckRun Check(const std::vector<std::string>& files) {
  std::ostringstream out, err;
  const int exitCode = RunCheck(files, out, err);
  return CheckRun{exitCode, out.str(), err.str()};
}

TEST(CheckCommand, ValidFilesSayOk) {
  const CheckRun run = Check({kValid, kValid});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, kValid + ": ok\n" + kValid + ": ok\n");
  EXPECT_EQ(run.err, "");
}

// A file of garbage gives a readable answer, not a hundred thousand lines.
TEST(CheckCommand, StopsAfterAHundredErrorsOfOneFileWithACountOfTheRest) {
  // The file is created under the raw byte 0xFF, but messages must spell it as the four characters
  // \xFF, hence the second name in `shown`.
  const std::string file = testing::TempDir() + "garbage\xff.lvl";
  std::string garbage;
  for (int i = 0; i < 250; ++i) garbage += "bogus\n";
  std::ofstream(file) << garbage;
  const CheckRun run = Check({file});
  EXPECT_EQ(run.exitCode, 1);
  std::vector<std::string> lines;
  std::istringstream in(run.err);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // 250 bad lines give 100 errors and one closing count, 101 in all; an ASSERT, because lines[99]
  // and lines[100] are read next.
  ASSERT_EQ(lines.size(), 101u);
  const std::string shown = testing::TempDir() + "garbage\\xFF.lvl";
  EXPECT_EQ(lines[99].rfind(shown + ":", 0), 0u) << lines[99];
  EXPECT_TRUE(lines[99].ends_with(":1: unknown word 'bogus'")) << lines[99];
  EXPECT_EQ(lines[100].rfind(shown + ": ", 0), 0u) << lines[100];
  EXPECT_TRUE(lines[100].ends_with(" more errors")) << lines[100];
}

TEST(CheckCommand, GoesThroughEveryFileAndFailsIfOneFails) {
  // The missing file goes first, so the ok line proves that a failure doesn't end the run.
  const CheckRun run = Check({kMissing, kValid});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, kValid + ": ok\n");
  EXPECT_EQ(run.err, kMissing + ": cannot read: No such file or directory\n");
}

TEST(CheckCommand, AcceptsEveryKindAndPortals) {
  const CheckRun run = Check({kEveryLine});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, kEveryLine + ": ok\n");
}

TEST(CheckCommand, BadCommandLinesAreUsageErrors) {
  for (const std::vector<std::string>& files :
       {std::vector<std::string>{}, std::vector<std::string>{"--strict", kValid}}) {
    const CheckRun run = Check(files);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("usage: skarnwell check LEVEL_FILE..."), std::string::npos) << run.err;
  }
}

TEST(CheckCommand, IsReachedFromTheCommandLine) {
  std::ostringstream out, err;
  EXPECT_EQ(RunCommandLine({"check", kValid}, out, err), 0);
  EXPECT_EQ(out.str(), kValid + ": ok\n");
  // Both streams still hold the first call's text, so only the exit code is compared here.
  EXPECT_EQ(RunCommandLine({"check"}, out, err), 2);
}

}  // namespace
}  // namespace skarnwell
