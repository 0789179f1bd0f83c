// Whole levels played through the sim command: a win with its saved results, the three ways to
// lose, and undo back to the start. Each case is a fixture level, a script and the lines it must
// print.
#include <gtest/gtest.h>

#include <fstream>

#include "app/sim_runner.h"

namespace {

using nlohmann::json;
using sim_test::kFixtures;
using sim_test::RunScript;
using sim_test::SimRun;

// The parts of a line that say where the game stands (not what it logged or played on the way).
json Standing(const json& line) {
  json standing = line;
  for (const char* key : {"n", "cmd", "log", "sounds", "saved"}) standing.erase(key);
  return standing;
}

bool Played(const json& line, const std::string& sound) {
  for (const auto& name : line["sounds"]) {
    if (name == sound) return true;
  }
  return false;
}

TEST(SimPlay, WinningTheCorridorSavesResultsAndMedals) {
  // Step, attack the enemy from behind (it faces away), then walk onto the opened goal.
  SimRun run =
      RunScript(kFixtures + "corridor.lvl", "swipe right\nswipe right\nswipe right\nswipe right\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 5u);
  EXPECT_TRUE(run.lines[1]["chest"]) << "the treasure lies on C01";
  const json& attack = run.lines[2];
  EXPECT_EQ(attack["hero"]["cell"], "C02");
  EXPECT_FALSE(attack["enemies"][0]["alive"]);
  EXPECT_EQ(attack["defeated"], 1);
  EXPECT_TRUE(attack["goalOpen"]);
  EXPECT_TRUE(Played(attack, "Enemy_Defeated"));
  const json& win = run.Last();
  EXPECT_EQ(win["state"], "OnGoalState");
  EXPECT_EQ(win["turn"], 4);
  EXPECT_EQ(win["saved"], (json{{"LevelFinishedData_3", 1},
                                {"LevelTurnsData_3", 4},
                                {"LevelTreasureData_3", 1},
                                {"LevelChallengeData_3", 1}}));
}

TEST(SimPlay, PointerCommandsHighlightThenStep) {
  SimRun run = RunScript(kFixtures + "corridor.lvl",
                         "point C01\nleave\nclick C01\npoint B00\ntap C01\nkey right\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 7u);
  EXPECT_EQ(run.lines[1]["highlight"], "C01");
  EXPECT_TRUE(run.lines[2]["highlight"].is_null());
  EXPECT_EQ(run.lines[3]["hero"]["cell"], "C00")
      << "a click on a cell not highlighted does nothing";
  EXPECT_TRUE(run.lines[4]["highlight"].is_null()) << "B00 is not part of the level";
  EXPECT_EQ(run.lines[5]["hero"]["cell"], "C01");
  EXPECT_EQ(run.lines[5]["turn"], 1);
  EXPECT_EQ(run.lines[6]["hero"]["cell"], "C02") << "an arrow key steps like a swipe";
}

TEST(SimPlay, TheLevelEndLeadsToReplayNextLevelAndLevelSelection) {
  const std::string win = "swipe right\nswipe right\nswipe right\nswipe right\n";
  struct Case {
    const char* order;
    const char* scene;
  };
  // The corridor plays as level 3, so next is level 4 (SimInputTest covers a next level that is
  // missing or cannot be played).
  for (const Case& c : {Case{"replay", "Area1Level3"}, Case{"next", "Area1Level4"},
                        Case{"menu", "LevelSelectionScreen"}}) {
    SCOPED_TRACE(c.order);
    SimRun run = RunScript(kFixtures + "corridor.lvl", win + c.order + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.Last()["scene"], c.scene);
  }
  SimRun replay = RunScript(kFixtures + "corridor.lvl", win + "replay\n");
  EXPECT_EQ(replay.Last()["state"], "OnHoldState");
  EXPECT_EQ(replay.Last()["turn"], 0);
  EXPECT_TRUE(replay.Last()["chest"]) << "a treasure medal already earned shows the chest open";
}

TEST(SimPlay, EveryWayToLoseEndsInItsGameOverStateAndUndoes) {
  const std::string frontal = testing::TempDir() + "frontal.lvl";
  {
    // The corridor's enemy turned round, with the hero already beside it.
    std::ifstream in(kFixtures + "facing.lvl");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    text.replace(text.find("hero C00"), 8, "hero C01");
    std::ofstream(frontal) << text;
  }
  struct Case {
    std::string level;
    std::string step;
    const char* state;
    const char* cell;
  };
  for (const Case& c : {
           // Attacking the enemy from the front: the hero falls on its own move.
           Case{frontal, "swipe right", "OnGameOverStateAlt", "C02"},
           // The enemy facing C01 strikes in the first stage of its turn.
           Case{kFixtures + "facing.lvl", "swipe right", "OnGameOverStateAlt2", "C01"},
           // The fire wall tile on D00 burns whoever stands there.
           Case{kFixtures + "facing.lvl", "swipe down", "OnGameOverStateAlt2", "D00"},
       }) {
    SCOPED_TRACE(c.level + ": " + c.step);
    SimRun run = RunScript(c.level, c.step + "\nundo\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 3u);
    const json& lost = run.lines[1];
    EXPECT_EQ(lost["state"], c.state);
    EXPECT_EQ(lost["hero"]["cell"], c.cell);
    EXPECT_FALSE(lost["hero"]["alive"]);
    EXPECT_EQ(Standing(run.lines[2]), Standing(run.lines[0])) << "undo restores the start";
    EXPECT_TRUE(Played(run.lines[2], "GameScene_Undo"));
  }
}

TEST(SimPlay, UndoingEveryTurnReturnsToEachEarlierTurnExactly) {
  SimRun run = RunScript(kFixtures + "corridor.lvl",
                         "swipe right\nswipe right\nswipe right\nundo\nundo\nundo\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 7u);
  for (int turn = 0; turn < 3; ++turn) {
    SCOPED_TRACE(turn);
    EXPECT_EQ(Standing(run.lines[6 - turn]), Standing(run.lines[turn]));
  }
  EXPECT_FALSE(run.lines[5]["goalOpen"]) << "undoing the attack closes the goal again";
}

}  // namespace
