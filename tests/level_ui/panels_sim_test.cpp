// The in-level panels through the sim command, as a tool or a player at the keyboard drives them.
#include <gtest/gtest.h>

#include "app/sim_runner.h"
#include "level_ui/panel_level.h"

namespace {

using sim_test::kFixtures;
using sim_test::RunScript;

std::vector<std::string> States(const sim_test::SimRun& run) {
  std::vector<std::string> states;
  for (const auto& line : run.lines) {
    // A line without a string state still adds an entry, empty, so the later ones keep their
    // positions.
    states.push_back(line["state"].is_string() ? line["state"].get<std::string>() : "");
  }
  return states;
}

TEST(PanelsThroughSim, PauseOpensTheTutorialsAndEachCloseGoesBackWhereItCameFrom) {
  // Resume under the open tutorials does nothing: the window would stay over a running level.
  const auto run =
      RunScript(kFixtures + "corridor.lvl", "pause\ntutorial\nresume\nkey confirm\nresume\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Pause and tutorial open one window each. The first resume leaves OnTutorialState as it is,
  // confirm closes back to the pause menu, and only then does resume reach the level.
  EXPECT_EQ(States(run),
            (std::vector<std::string>{"OnHoldState", "OnPauseState", "OnTutorialState",
                                      "OnTutorialState", "OnPauseState", "OnHoldState"}));
  EXPECT_EQ(run.Last()["hero"]["cell"], "C00");
}

TEST(PanelsThroughSim, TheLevelEndOpensTheTutorialsThenPlaysTheNextLevel) {
  const auto run = RunScript(kFixtures + "corridor.lvl",
                             "swipe right\nswipe right\nswipe right\nswipe right\n"
                             "tutorial\nkey confirm\nnext\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto states = States(run);
  // Index 4 follows the fourth swipe, which brings the hero from C00 to the goal at C04.
  EXPECT_EQ(states[4], "OnGoalState");
  EXPECT_EQ(states[5], "OnTutorialState");
  EXPECT_EQ(states[6], "OnGoalState");
  // The corridor stands in for level 3 (SimInputTest covers a next level that cannot be played).
  EXPECT_EQ(run.Last()["scene"], "Area1Level4");
}

TEST(PanelsThroughSim, LevelOneReadsTheStoryThenTheFirstTutorialThenPlays) {
  const auto run = RunScript(std::string(SKARNWELL_DATA_DIR) + "/levels/area1/level01.lvl",
                             "wait 3\nkey confirm\nkey confirm\nkey confirm\nkey confirm\n"
                             "key confirm\nswipe right\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto states = States(run);
  for (std::size_t line = 0; line <= 4; ++line) EXPECT_EQ(states[line], "OnInterstitialState");
  EXPECT_EQ(states[5], "OnTutorialState");
  EXPECT_EQ(states[6], "OnHoldState");
  EXPECT_EQ(run.Last()["hero"]["cell"], "C01");
}

TEST(PanelsThroughSim, AfterTheTutorialAtTheStartTheFirstTurnTakesATap) {
  test_support::TempFolder folder("panels-sim");
  const std::string level = (folder.Path() / "level02.lvl").string();
  // The unnamed stream closes at the end of this statement, so the level is wholly on disk before
  // the run reads it.
  std::ofstream(level) << panel_test::CorridorLevel(2);
  const auto run = RunScript(level, "key confirm\ntap C01\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(States(run)[0], "OnTutorialState");
  EXPECT_EQ(run.Last()["hero"]["cell"], "C01");
  EXPECT_EQ(run.Last()["turn"], 1);
}

}  // namespace
