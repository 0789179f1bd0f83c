// The three example levels the game first shipped (kept as fixtures) are winnable with every
// medal: each has a solution script.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/sim_runner.h"

namespace {

TEST(ExampleLevels, EachIsWonWithAllThreeMedals) {
  for (int level = 1; level <= 3; ++level) {
    const std::string name = "level0" + std::to_string(level);
    SCOPED_TRACE(name);
    std::ifstream script(sim_test::kFixtures + "solutions/" + name + ".commands");
    std::stringstream commands;
    commands << script.rdbuf();
    const auto run =
        sim_test::RunScript(sim_test::kFixtures + "examples/" + name + ".lvl", commands.str());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto& won = run.Last();
    EXPECT_EQ(won["state"], "OnGoalState");
    EXPECT_LE(won["turn"], won["limit"]);
    const std::string n = std::to_string(level);
    EXPECT_EQ(won["saved"]["LevelFinishedData_" + n], 1);
    EXPECT_EQ(won["saved"]["LevelTreasureData_" + n], 1);
    EXPECT_EQ(won["saved"]["LevelChallengeData_" + n], 1);
  }
}

}  // namespace
