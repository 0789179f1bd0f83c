// Input that once hung, aborted or clobbered: every source of commands, odd bytes, the end of
// the levels.

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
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

bool Has(const nlohmann::json& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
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
// Play next goes on to the next level when it can be played, and otherwise back to the level
// selection instead of leaving the level with its input closed.
TEST_F(SimInputTest, PlayNextWithNoNextLevelGoesBackToTheLevelSelection) {
  struct Case {
    const char* what;
    int levelNumber;
    std::map<int, std::string> levels;  // the levels folder; none: the game's own levels
    std::string nextScene;
  };
  const std::string back = "LevelSelectionScreen";
  const std::map<int, std::string> none;
  const Case cases[] = {
      {"the test level has no next level", 0, none, back},
      {"level 2 goes on to level 3", 2, none, "Area1Level3"},
      {"level 3 goes on to level 4", 3, none, "Area1Level4"},
      {"level 4 not made yet", 3, {{5, sim_test::CorridorLevel(5)}}, back},
      {"level 4 cannot be played", 3, {{4, "level 4\nboard\n"}}, back},
      {"level 4 made", 3, {{4, sim_test::CorridorLevel(4)}}, "Area1Level4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const test_support::TempFolder folder("skarnwell-next");
    std::vector<std::string> extra;
    if (!c.levels.empty()) extra = {"--levels", sim_test::WriteLevelsFolder(folder, c.levels)};
    const std::string file =
        folder.Write("played.lvl", sim_test::CorridorLevel(c.levelNumber)).string();
    // Level 2 opens its tutorial first; confirm closes it (elsewhere it does nothing).
    SimRun run = RunScript(file, "key confirm\n" + kWinCorridor + "next\n", extra);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.Last()["scene"], c.nextScene);
    EXPECT_FALSE(run.Last().contains("timeout"));
    const std::string said = "No level after level " + std::to_string(c.levelNumber) +
                             " to play; back to the level selection";
    EXPECT_EQ(Has(run.Last()["log"], said), c.nextScene == back) << run.Last()["log"];
  }
}

// A levels folder replaces data/levels for the level selection too; one that is not there is
// refused before the game starts, rather than showing a game with no level made.
TEST_F(SimInputTest, ALevelsFolderStandsInForTheGamesLevels) {
  const test_support::TempFolder folder("skarnwell-levels");
  const std::string levels = sim_test::WriteLevelsFolder(folder, {{1, sim_test::CorridorLevel(1)}});
  const std::string start = "wait 6\npress TitleScreenButtonGameStart\n";
  SimRun selection = sim_test::RunSimWith({"--levels", levels, "--set", "LevelFinishedData_1=1"},
                                          start + "press LevelSelectionButtonLevel02\n");
  ASSERT_EQ(selection.exitCode, 0) << selection.err;
  EXPECT_TRUE(Has(selection.Last()["texts"], "Not made yet"));
  EXPECT_EQ(selection.Last()["scene"], "LevelSelectionScreen") << "level 2 is not in the folder";

  SimRun played =
      sim_test::RunSimWith({"--levels", levels}, start + "press LevelSelectionButtonLevel01\n");
  ASSERT_EQ(played.exitCode, 0) << played.err;
  EXPECT_EQ(played.Last()["scene"], "Area1Level1");
  EXPECT_EQ(played.Last()["enemies"][0]["cell"], "C02") << "the folder's level 1, not the game's";

  struct Case {
    std::string folder;
    std::string message;
  };
  const std::string file = folder.Write("file", "").string();
  for (const Case& c : {Case{In("missing"), In("missing") + ": no such folder"},
                        Case{file, file + ": not a folder"}}) {
    SCOPED_TRACE(c.folder);
    for (const std::string& level : {std::string(), kCorridor}) {
      std::vector<std::string> args{"--levels", c.folder};
      if (!level.empty()) args.push_back(level);
      SimRun run = sim_test::RunSimWith(args, "");
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_EQ(run.err, "skarnwell sim: --levels " + c.message + "\n");
      EXPECT_TRUE(run.lines.empty());
    }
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
