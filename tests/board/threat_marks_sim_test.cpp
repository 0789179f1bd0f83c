// The threat marks as sim prints them: hidden while the skill panel is open, and with a skill
// aimed the skull goes on the targets of that skill that lose; `hold` and `release` from a script.
#include <gtest/gtest.h>

#include <string>

#include "app/sim_runner.h"

namespace {

const std::string kThreats = std::string(SKARNWELL_TEST_DATA_DIR) + "/board/fixtures/threats.lvl";

nlohmann::json Marks(std::initializer_list<const char*> threats,
                     std::initializer_list<const char*> deadly) {
  return {{"threats", nlohmann::json(threats)}, {"deadly", nlohmann::json(deadly)}};
}

TEST(ThreatMarksSim, AimedSkillsMarkTheirLosingTargets) {
  const auto run =
      sim_test::RunScript(kThreats, "skills\npick 2\ncancel\n",
                          {"--set", "ThreatMarksData=1", "--set", "LevelFinishedData_5=1", "--set",
                           "LevelFinishedData_15=1"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 4u);
  EXPECT_EQ(run.lines[0]["marks"], Marks({"C01", "D01"}, {"C01"}));
  EXPECT_EQ(run.lines[1]["state"], "OnHoldSpecialSkillUIState");
  EXPECT_EQ(run.lines[1]["marks"], Marks({}, {})) << "the open panel hides the board's marks";
  EXPECT_EQ(run.lines[2]["hero"]["skill"], "flashMove");
  EXPECT_EQ(run.lines[2]["marks"], Marks({"C01", "D01"}, {"C01"}))
      << "a flash move onto the spear loses as the step does";
  EXPECT_EQ(run.lines[3]["marks"], Marks({"C01", "D01"}, {"C01"}));
}

TEST(ThreatMarksSim, HoldAndReleaseFromAScript) {
  const auto run = sim_test::RunScript(kThreats, "hold D00\nrelease\nhold threats\nrelease\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 5u);
  EXPECT_EQ(run.lines[1]["marks"], Marks({"D01"}, {"C01"}));
  EXPECT_EQ(run.lines[2]["marks"], Marks({}, {}));
  EXPECT_EQ(run.lines[2]["hero"]["cell"], "C00") << "a long press on the walker attacks nothing";
  EXPECT_EQ(run.lines[3]["marks"], Marks({"C01", "D01"}, {"C01"}));
  EXPECT_EQ(run.lines[4]["marks"], Marks({}, {}));
}

}  // namespace
