/*
 * Checks what one `sim` run gives back, its exit code, JSON lines and error text, mostly by
 * playing short scripts on the corridor fixture through RunScript. A bad script line stops the run
 * after the earlier output was printed, while a bad level file stops it before the first line.
 */
#include "app/sim_session.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/sim_runner.h"

namespace {

using sim_test::kFixtures;
using sim_test::RunScript;
using sim_test::SimRun;

TEST(SimSession, PrintsTheStartAndOneLinePerCommandWithKeysInOrder) {
  // Four script lines but only two commands: the comment and the blank line print nothing and take
  // no number, so `undo` is n 2.
  SimRun run = RunScript(kFixtures + "corridor.lvl", "# comment\n\nwait 1\nundo\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 3u);
  const auto& start = run.lines[0];
  EXPECT_EQ(start["n"], 0);
  EXPECT_TRUE(start["cmd"].is_null());
  EXPECT_EQ(start["scene"], "Area1Level3");
  EXPECT_EQ(start["state"], "OnHoldState");
  EXPECT_EQ(start["turn"], 0);
  EXPECT_EQ(start["saved"]["LevelSelectionRecordData"], 3);
  // Uses `firstKeys` because nlohmann::json sorts an object's keys by name, which would hide the
  // printed order.
  EXPECT_EQ(run.firstKeys,
            (std::vector<std::string>{
                "n",         "cmd",      "scene",   "state",    "turn",  "limit",   "hero",
                "enemies",   "defeated", "goal",    "goalOpen", "chest", "sources", "spark",
                "highlight", "marks",    "buttons", "texts",    "log",   "sounds",  "saved"}));
  EXPECT_EQ(run.lines[1]["cmd"], "wait 1");
  EXPECT_EQ(run.lines[2]["n"], 2);
  EXPECT_TRUE(run.lines[2]["saved"].empty()) << "keys are reported once, when written";
}

TEST(SimSession, BadScriptLineStopsWithFileLineAndExit2) {
  SimRun run = RunScript(kFixtures + "corridor.lvl", "wait 1\nfly away\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.lines.size(), 2u) << "the start and the good line were printed";
  EXPECT_EQ(run.err, "<stdin>:2: unknown command 'fly'\n");
}

TEST(SimSession, BadLevelFileStopsWithEveryErrorAndExit2) {
  const std::string path = testing::TempDir() + "bad_sim_level.lvl";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // run reads it.
  std::ofstream(path) << "level 99\n";
  SimRun run = RunScript(path, "");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.lines.empty());
  EXPECT_NE(run.err.find(path + ":1:"), std::string::npos) << run.err;
}

TEST(SimSession, SetWritesTheStoreBeforeTheSceneStarts) {
  SimRun run = RunScript(kFixtures + "corridor.lvl", "", {"--set", "SoundData=1"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.lines[0]["sounds"].empty()) << "sound off plays nothing";
}

TEST(SimSession, BadCommandLineIsAUsageError) {
  SimRun run = RunScript(kFixtures + "corridor.lvl", "", {"--set", "nokey"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("expected KEY=VALUE"), std::string::npos);
}

}  // namespace
