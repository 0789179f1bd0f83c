// Input that once hung, aborted or clobbered: every source of commands, odd bytes, the end of
// the levels.

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/shot_command.h"
#include "app/sim_runner.h"
#include "temp_folder.h"

namespace {

using sim_test::kFixtures;
using sim_test::RunScript;
using sim_test::SimRun;

const std::string kCorridor = kFixtures + "corridor.lvl";
const std::string kWinCorridor = "swipe right\nswipe right\nswipe right\nswipe right\n";

std::string ReadText(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class SimInputTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.Made()); }
  std::string In(const std::string& name) const { return (folder_.Path() / name).string(); }

  test_support::TempFolder folder_{"skarnwell-sim-input"};
};

// Whatever --commands names, the answer comes at once: a script, or an error saying why not.
TEST_F(SimInputTest, ACommandsFileThatIsNoFileIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo(In("fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(In("folder"));
  struct Case {
    std::string file;
    std::string message;
  };
  const Case cases[] = {
      {In("fifo"), ": cannot read (a FIFO, not a regular file)\n"},
      {In("folder"), ": cannot read (a folder, not a regular file)\n"},
      {"/dev/zero", ": cannot read (a character device, not a regular file)\n"},
      {In("missing"), ": cannot read (No such file or directory)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    for (const char* command : {"sim", "shot"}) {
      std::ostringstream out, err;
      const std::vector<std::string> args =
          command == std::string("sim")
              ? std::vector<std::string>{kCorridor, "--commands", c.file}
              : std::vector<std::string>{kCorridor, "--out", In("x.png"), "--commands", c.file};
      std::istringstream none;
      const int code = command == std::string("sim") ? skarnwell::RunSim(args, none, out, err)
                                                     : skarnwell::RunShot(args, out, err);
      EXPECT_EQ(code, 2);
      EXPECT_EQ(err.str(), c.file + c.message);
    }
  }
}

TEST_F(SimInputTest, ScriptsMayStartWithAByteOrderMarkButNotRunOnForever) {
  SimRun marked = RunScript(kCorridor, "\xEF\xBB\xBFwait 1\nundo\n");
  EXPECT_EQ(marked.exitCode, 0) << marked.err;
  EXPECT_EQ(marked.lines.size(), 3u);

  SimRun endless = RunScript(kCorridor, "wait 1\n" + std::string(5000, 'x'));
  EXPECT_EQ(endless.exitCode, 2);
  EXPECT_EQ(endless.err, "<stdin>:2: longer than 1024 characters\n");
  EXPECT_EQ(endless.lines.size(), 2u);

  SimRun odd = RunScript(kCorridor, "fly\xff\x01\ntap \xC3\xA9\n");
  EXPECT_EQ(odd.err, "<stdin>:1: unknown command 'fly\\xFF\\x01'\n");
}

// A save folder whose name is not UTF-8 still gives lines that are valid JSON.
TEST_F(SimInputTest, OddBytesInNamesNeverBreakTheJsonLines) {
  const std::string odd = In("saves\xff");
  std::filesystem::create_directory(odd);
  std::filesystem::create_directory(odd + "/progress");  // refused: its log line names the path
  SimRun run = RunScript(kCorridor, "wait 1\n", {"--save", odd + "/progress"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 2u);
  EXPECT_NE(run.err.find("saves\\xFF/progress: a folder, not a regular file"), std::string::npos)
      << run.err;
}

// As root the sim once moved a device aside and put a progress file in its place.
TEST_F(SimInputTest, ASaveThatIsASpecialFileIsLeftAsItIs) {
  const std::string device = In("null");
  const bool made = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 ||
                    ::mkfifo(device.c_str(), 0600) == 0;
  ASSERT_TRUE(made);
  struct stat before {};
  ASSERT_EQ(::lstat(device.c_str(), &before), 0);
  SimRun run = RunScript(kCorridor, kWinCorridor, {"--save", device});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << run.err;
  struct stat after {};
  ASSERT_EQ(::lstat(device.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_rdev, before.st_rdev);
  EXPECT_FALSE(std::filesystem::exists(device + ".damaged-1"));
  EXPECT_TRUE(run.Last()["log"].dump().find("progress not saved") != std::string::npos)
      << run.Last()["log"].dump();
}

// After the test level, or a level whose next one is missing, "play next" goes back to the
// level selection; it used to wait for a scene that was never there.
TEST_F(SimInputTest, PlayNextWithNoNextLevelGoesBackToTheLevelSelection) {
  struct Case {
    int levelNumber;
    std::string nextScene;
  };
  const std::string corridor = ReadText(kCorridor);
  const Case cases[] = {
      {0, "LevelSelectionScreen"},
      {3, "LevelSelectionScreen"},  // data/levels has no level 4 yet
      {2, "Area1Level3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelNumber);
    std::string text = corridor;
    const std::size_t line = text.find("\nlevel ") + 1;
    text.replace(line, text.find('\n', line) - line, "level " + std::to_string(c.levelNumber));
    const std::string file = In("level" + std::to_string(c.levelNumber) + ".lvl");
    std::ofstream(file) << text;
    // Level 2 opens its tutorial first; confirm closes it (elsewhere it does nothing).
    SimRun run = RunScript(file, "key confirm\n" + kWinCorridor + "next\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.Last()["scene"], c.nextScene);
    EXPECT_FALSE(run.Last().contains("timeout"));
  }
}

TEST_F(SimInputTest, AShotThatCannotBeWrittenFailsAndSaysWhy) {
  struct Case {
    std::vector<std::string> extra;
    std::string message;
  };
  const Case cases[] = {
      {{"--out", "/dev/full"}, "skarnwell shot: /dev/full: cannot write (No space left on device)"},
      {{"--out", In("no/folder/x.png")}, "cannot write (No such file or directory)"},
      {{"--out", In("x.png"), "--at", "3601"}, "--at needs seconds from 0 to 3600, not '3601'"},
      {{"--out", In("x.png"), "--at", "inf"}, "--at needs seconds from 0 to 3600, not 'inf'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::vector<std::string> args{kCorridor, "--size", "32x32"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    std::ostringstream out, err;
    EXPECT_EQ(skarnwell::RunShot(args, out, err), 2);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
}

}  // namespace
