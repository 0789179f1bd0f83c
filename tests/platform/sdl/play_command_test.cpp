/*
 * Checks the way from command-line arguments to a running game and its save file. ParsePlayOptions
 * is tested alone, RunPlay and RunCommandLine as whole runs that return an exit code, and SdlApp
 * directly where a test needs to look into the engine. Tests that open a window choose the
 * headless drivers first and end the frame loop by a frame limit or a signal. Saves go to
 * temporary folders and are read back through a new PersistentStore, so the values checked come
 * from disk.
 */
#include "app/play_command.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/command_line.h"
#include "platform/persistent_store.h"
#include "progress/save_data.h"
#include "temp_folder.h"

#include "platform/sdl/sdl_app.h"
#include "sdl_test_support.h"

namespace {

// No headless drivers are chosen here, because both calls must return 2 before they need a window.
// The two calls share err, so each check looks for text that belongs to its own failure.
TEST(PlayCommandTest, ABadLevelFileIsReportedBeforeAnyWindowOpens) {
  std::ostringstream out, err;
  EXPECT_EQ(skarnwell::RunPlay({"no-such-level.lvl"}, out, err), 2);
  EXPECT_NE(err.str().find("no-such-level.lvl"), std::string::npos) << err.str();
  EXPECT_EQ(skarnwell::RunPlay({"a.lvl", "b.lvl"}, out, err), 2);
  EXPECT_NE(err.str().find("expected one LEVEL_FILE"), std::string::npos) << err.str();
}

TEST(PlayCommandTest, TheGameWithoutALevelFileStartsAtTheTitleScreen) {
  platform::Engine engine;
  std::string error;
  ASSERT_TRUE(skarnwell::LoadGame(engine, error)) << error;
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), "TitleScreen");
  // Build indexes count from 0, so the menus take 0 and 1.
  EXPECT_EQ(engine.Scenes().BuildIndexOf("Area1Level1"), 2) << "levels follow the two menus";
}

TEST(PlayCommandTest, TheWindowRunsTheLevelOnTheRealClockAndCloses) {
  sdl_test::UseHeadlessDrivers();
  platform::Engine engine(std::make_unique<platform::RealClock>());
  std::string error;
  ASSERT_TRUE(skarnwell::LoadSimLevel(engine, sdl_test::kCorridor, error)) << error;
  platform::sdl::SdlApp::Options options;
  options.maxFrames = 3;
  // Starts at a value the run cannot reach, so a callback that never comes fails the check. A
  // callback on each frame would fail too, as the last call would leave 3 instead of 1.
  std::uint64_t framesWhenFirstShown = 99;
  options.onFirstFrameShown = [&] { framesWhenFirstShown = engine.GetTime().FrameCount(); };
  std::ostringstream err;
  platform::sdl::SdlApp app(engine, std::move(options), err);
  EXPECT_EQ(app.Run(), 0) << err.str();
  EXPECT_EQ(engine.GetTime().FrameCount(), 3u);
  EXPECT_EQ(framesWhenFirstShown, 1u) << "told once, right after the first frame is shown";
  EXPECT_EQ(engine.GetScreen().width, 1280);
  EXPECT_GT(engine.GetTime().TimeSinceStart(), 0);
}

}  // namespace

namespace {

using skarnwell::ParsePlayOptions;

TEST(PlayCommandTest, OptionsOfTheGameAndOfPlay) {
  struct Case {
    std::vector<std::string> args;
    // True parses for the game itself, which takes neither a level file nor --save; false parses
    // for play, which needs exactly one level file.
    bool game;
    std::string error;  // empty: accepted
  };
  // Messages are compared whole, so a change of wording has to be made here too. In the last row
  // the byte 0xFF, which is not valid UTF-8, must come out as the four characters \xFF.
  const Case cases[] = {
      {{}, true, ""},
      {{"--frames", "30"}, true, ""},
      {{"--frames", "0"}, true, "--frames needs a number of frames above 0, not '0'"},
      {{"--frames"}, true, "--frames needs a value"},
      {{"--save", "x"}, true, "unknown option '--save'"},  // the game's file is the player's
      {{"level.lvl"}, true, "unexpected argument 'level.lvl' (see skarnwell --help)"},
      {{"L.lvl", "--bogus"}, false, "unknown option '--bogus'"},
      {{"L.lvl", "-x"}, false, "unknown option '-x'"},
      {{"L.lvl", "M.lvl"}, false, "expected one LEVEL_FILE, not also 'M.lvl'"},
      {{"--frames", "5"}, false, "expected a LEVEL_FILE"},
      {{"L.lvl", "--save"}, false, "--save needs a value"},
      {{"L.lvl", "--save", "p", "--frames", "2"}, false, ""},
      {{"L\xff.lvl", "--bogus\xff"}, false, "unknown option '--bogus\\xFF'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    // A new string for each case keeps one case's message from showing up in the next. Options
    // come back exactly when the message is empty.
    std::string error;
    const auto options = ParsePlayOptions(c.args, c.game, error);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(options.has_value(), c.error.empty());
  }
  std::string error;
  const auto play = ParsePlayOptions({"L.lvl", "--save", "p", "--frames", "2"}, false, error);
  ASSERT_TRUE(play);
  EXPECT_EQ(play->levelFile, "L.lvl");
  EXPECT_EQ(play->saveFile, "p");
  EXPECT_EQ(play->maxFrames, 2);
  EXPECT_FALSE(play->playersProgress);
  const auto game = ParsePlayOptions({}, true, error);
  ASSERT_TRUE(game);
  EXPECT_TRUE(game->playersProgress);
  EXPECT_TRUE(game->levelFile.empty()) << "the game starts at its title screen";
}

// The window saves: the game in the player's file, a designer's play only where --save says.
// The level's start writes the last level entered and nothing flushes it but the quit, so
// finding it in the file shows the quit flush too.
TEST(PlayCommandTest, TheGameKeepsProgressInThePlayersFileAndPlayOnlyWhenAsked) {
  sdl_test::UseHeadlessDrivers();
  test_support::TempFolder folder("skarnwell-window-save");
  ASSERT_TRUE(folder.Made());
  const std::filesystem::path players = folder.Path() / "saves" / "progress";
  const std::filesystem::path designers = folder.Path() / "designer";
  // Points the player's save into the temporary folder, so the runs below leave a real player's
  // progress alone.
  setenv("SKARNWELL_SAVE", players.c_str(), 1);
  // Reads the last level entered from a save file. The -1 keeps a file whose keys were never set
  // up apart from one where the record is 0.
  const auto recordIn = [](const std::filesystem::path& file) {
    platform::DebugLog log;
    platform::PersistentStore store(log);
    EXPECT_TRUE(store.Open(file));
    return store.HasKey("LevelFinishedData_50") ? store.GetInt("LevelSelectionRecordData") : -1;
  };
  std::ostringstream out, err;
  const std::string level = skarnwell::DefaultLevelFile();
  // Each call stands for a new start of the program.
  const auto newRun = [] { skarnwell::SaveData::ResetRunState(); };

  EXPECT_EQ(skarnwell::RunPlay({level, "--frames", "1"}, out, err), 0) << err.str();
  EXPECT_FALSE(std::filesystem::exists(players)) << "a designer's run is not the player's";

  newRun();
  EXPECT_EQ(skarnwell::RunPlay({level, "--frames", "1", "--save", designers}, out, err), 0);
  EXPECT_EQ(recordIn(designers), 1);
  EXPECT_FALSE(std::filesystem::exists(players));

  // The game starts at the title, whose first visit sets the keys up and counts the launch.
  newRun();
  EXPECT_EQ(skarnwell::RunCommandLine({"--frames", "1"}, out, err), 0) << err.str();
  // The keys are there, but the title screen enters no level, so the record is 0 and not the 1
  // that the level run left in the designer's file.
  EXPECT_EQ(recordIn(players), 0);
  platform::DebugLog log;
  platform::PersistentStore store(log);
  ASSERT_TRUE(store.Open(players));
  // One launch, although this is the third run: the two play runs before it did not write to this
  // file.
  EXPECT_EQ(store.GetInt("gameLaunchCountData"), 1);
  unsetenv("SKARNWELL_SAVE");
}

// A save that cannot be kept is said out loud, and the game still runs.
TEST(PlayCommandTest, AnUnusableSaveIsReportedAndTheGameRunsFromMemory) {
  sdl_test::UseHeadlessDrivers();
  test_support::TempFolder folder("skarnwell-window-save");
  ASSERT_TRUE(folder.Made());
  // A folder standing where the save file should be makes the save impossible to open as a file.
  std::filesystem::create_directory(folder.Path() / "progress");
  setenv("SKARNWELL_SAVE", (folder.Path() / "progress").c_str(), 1);
  std::ostringstream out, err;
  EXPECT_EQ(skarnwell::RunCommandLine({"--frames", "1"}, out, err), 0);
  unsetenv("SKARNWELL_SAVE");
  EXPECT_NE(err.str().find("a folder, not a regular file"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("progress not saved"), std::string::npos) << err.str();
  // The folder must still be there afterwards, not replaced by a save file.
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "progress"));
}

}  // namespace

namespace {

// A plain kill (or Ctrl+C, or a closed terminal) ends the game as closing the window does: the
// frame loop stops and the store's last flush keeps what was set since the last save.
TEST(PlayCommandTest, AKillClosesTheWindowAndStillSaves) {
  sdl_test::UseHeadlessDrivers();
  test_support::TempFolder folder("skarnwell-window-kill");
  ASSERT_TRUE(folder.Made());
  // Each signal gets its own engine and save file, so a 7 saved for one signal cannot make the
  // check pass for the next.
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    const std::filesystem::path save = folder.Path() / ("progress-" + std::to_string(signal));
    platform::Engine engine(std::make_unique<platform::RealClock>());
    ASSERT_TRUE(engine.Store().Open(save));
    std::string error;
    ASSERT_TRUE(skarnwell::LoadSimLevel(engine, sdl_test::kCorridor, error)) << error;
    // Set after the level has loaded and with no save asked for, so the value depends on the flush
    // at closing.
    engine.Store().SetInt("SetButNotYetSaved", 7);
    platform::sdl::SdlApp::Options options;
    // High enough that the signal, not the limit, ends the loop, yet a signal that is ignored
    // still cannot hang the test. The check for fewer than 10 frames tells the two endings apart.
    options.maxFrames = 100000;
    // The signal is raised from inside the running loop, so its handler must be in place before
    // the first frame is shown. By default each of these signals would end the whole test process.
    options.onFirstFrameShown = [signal] { std::raise(signal); };
    std::ostringstream err;
    platform::sdl::SdlApp app(engine, std::move(options), err);
    EXPECT_EQ(app.Run(), 0) << err.str();
    EXPECT_LT(engine.GetTime().FrameCount(), 10u);

    // The engine and the app are still alive here, so the value must have reached the file by the
    // time Run returned, not through a destructor.
    platform::DebugLog log;
    platform::PersistentStore next(log);
    ASSERT_TRUE(next.Open(save));
    EXPECT_EQ(next.GetInt("SetButNotYetSaved"), 7);
  }
}

}  // namespace
