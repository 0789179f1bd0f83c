// One example level for each moving and shooting kind, each won by the script kept beside it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/sim_runner.h"

namespace {

const std::string kLevels = std::string(SKARNWELL_TEST_DATA_DIR) + "/levels/";

class ExampleKindLevel : public testing::TestWithParam<std::string> {};

// The parameter names both the level and its script. A script that cannot be opened yields empty
// commands, so the failure shows up in the run's results.
TEST_P(ExampleKindLevel, IsWonByItsScriptWithTheTreasure) {
  std::ifstream script(kLevels + "solutions/" + GetParam() + ".commands");
  std::stringstream commands;
  commands << script.rdbuf();
  const auto run = sim_test::RunScript(kLevels + "fixtures/" + GetParam() + ".lvl", commands.str());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.Last()["state"], "OnGoalState");
  EXPECT_TRUE(run.Last()["chest"]);
  EXPECT_EQ(run.Last()["defeated"], 1);
}

// A new kind needs a level under fixtures and a script under solutions, both with the name listed
// here, and a win with one enemy defeated.
INSTANTIATE_TEST_SUITE_P(Kinds, ExampleKindLevel,
                         testing::Values("walker", "jumper", "shooter_down", "shooter_up",
                                         "shooter_lr", "static_shooter", "rotating_shooter"));

}  // namespace
