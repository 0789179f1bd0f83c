// Each level's solver solutions, the fewest and the one with the treasure, played through sim in
// the real level scene: they win in the solver's turns and save the medals they earn.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/sim_runner.h"
#include "app/solve_command.h"
#include "fifty_levels.h"
#include "rules/challenges.h"
#include "rules/level_file.h"
#include "rules/solver.h"
#include "rules/turn.h"

namespace {

namespace rules = skarnwell::rules;
using fifty_levels::FileOf;

// The skills a player has on reaching the level, as sim's progress keys.
std::vector<std::string> SkillsLearnedBefore(int level) {
  std::vector<std::string> args;
  for (int teaching : {5, 15, 30, 40}) {
    if (teaching < level) {
      args.push_back("--set");
      args.push_back("LevelFinishedData_" + std::to_string(teaching) + "=1");
    }
  }
  return args;
}

// Whether the kernel's moves end with the chest collected: what the treasure medal must say.
bool CollectsTheChest(const rules::Level& level, const std::vector<rules::Move>& moves) {
  rules::State state = level.start;
  for (const rules::Move& move : moves) state = rules::Step(level, state, move).state;
  return state.chest;
}

struct Solution {
  const char* name;
  const std::optional<int>& turns;
  const std::vector<rules::Move>& moves;
};

std::string SimScript(const std::vector<rules::Move>& moves) {
  std::string script;
  for (const rules::Move& move : moves) script += skarnwell::SimCommandFor(move) + "\n";
  return script;
}

class Replayed : public testing::TestWithParam<int> {};

TEST_P(Replayed, SolutionsWinThroughSimAndSaveTheirMedals) {
  const int level = GetParam();
  ASSERT_TRUE(fifty_levels::Exists(level))
      << "level " << level << ": the file is missing (" << FileOf(level) << ")";
  const skarnwell::LevelFileResult parsed = skarnwell::LoadLevelFile(FileOf(level));
  ASSERT_TRUE(parsed.Ok()) << "level " << level << ": the certification says why";
  // The skills a player has on reaching the level, as solve uses them.
  const rules::Level kernelLevel = rules::MakeLevel(parsed.description);
  const rules::SolveReport report = rules::Solve(kernelLevel, 2'000'000);
  const int limit = skarnwell::Challenges::ChallengeTurnsInLevelVerifier(level);

  const std::vector<std::string> skills = SkillsLearnedBefore(level);
  std::string pages;
  for (const std::string& command : sim_test::OpeningPagesCommands(FileOf(level), skills)) {
    pages += command + "\n";
  }
  const std::string n = std::to_string(level);
  for (const Solution& solution :
       {Solution{"fewest", report.fewest, report.solution},
        Solution{"with the treasure", report.fewestWithTreasure, report.treasureSolution}}) {
    SCOPED_TRACE(std::string("level ") + n + ", the fewest win " + solution.name);
    if (!solution.turns) continue;  // the certification names it
    const sim_test::SimRun run =
        sim_test::RunScript(FileOf(level), pages + SimScript(solution.moves), skills);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json& won = run.Last();
    ASSERT_EQ(won["state"], "OnGoalState");
    const int turns = *solution.turns;
    EXPECT_EQ(won["turn"], turns);

    const nlohmann::json& saved = won["saved"];
    EXPECT_EQ(saved.value("LevelFinishedData_" + n, 0), 1);
    EXPECT_EQ(saved.value("LevelTurnsData_" + n, 0), turns);
    EXPECT_EQ(saved.value("LevelTreasureData_" + n, 0),
              CollectsTheChest(kernelLevel, solution.moves) ? 1 : 0);
    EXPECT_EQ(saved.value("LevelChallengeData_" + n, 0), turns <= limit ? 1 : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(FiftyLevels, Replayed, testing::ValuesIn(fifty_levels::AllLevels()),
                         [](const auto& info) { return fifty_levels::CaseName(info.param); });

}  // namespace
