// Seeded random walks, undos included, played through the real level scene (as sim plays it) and
// through the rules kernel; after every turn the two must agree field by field.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim_runner.h"
#include "kernel_json.h"
#include "rules/level_file.h"
#include "rules/turn.h"

namespace {

namespace fs = std::filesystem;
using namespace skarnwell;
using rules::Level;
using rules::State;

constexpr int kSeedsPerLevel = 6;
constexpr int kCommandsPerWalk = 80;
constexpr double kUndoChance = 0.2;

// Every playable fixture level of the tests and every level the game ships.
std::vector<std::string> LevelFiles() {
  std::vector<std::string> files;
  const auto add = [&](const fs::path& root, bool fixturesOnly) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (entry.path().extension() != ".lvl") continue;
      if (fixturesOnly && entry.path().parent_path().filename() != "fixtures") continue;
      files.push_back(entry.path().string());
    }
  };
  add(SKARNWELL_TEST_DATA_DIR, true);
  add(fs::path(SKARNWELL_DATA_DIR) / "levels", false);
  std::sort(files.begin(), files.end());
  return files;
}

struct Walk {
  std::vector<std::string> commands;
  std::vector<State> expected;  // the kernel's state after each command
};

// Random legal moves and undos; a won level ends the walk, a lost one is always undone.
Walk RandomWalk(const Level& level, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<State> kept{level.start};
  Walk walk;
  for (int i = 0; i < kCommandsPerWalk; ++i) {
    const State& now = kept.back();
    if (now.outcome == rules::Outcome::won) break;
    const rules::MoveList moves = rules::LegalMoves(level, now);
    const bool undo = moves.Empty() || std::bernoulli_distribution(kUndoChance)(random);
    if (undo) {
      // At the start there is nothing to take back.
      if (kept.size() > 1) {
        kept.pop_back();
        kept.back() = rules::AfterUndo(kept.back());
      }
      walk.commands.push_back("undo");
    } else {
      const rules::Move move =
          moves[std::uniform_int_distribution<int>(0, moves.Size() - 1)(random)];
      kept.push_back(rules::Step(level, now, move).state);
      walk.commands.push_back("swipe " + std::string(rules::Name(move.direction)));
    }
    walk.expected.push_back(kept.back());
  }
  return walk;
}

std::string Joined(const std::vector<std::string>& commands, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count && i < commands.size(); ++i) text += commands[i] + "\n";
  return text;
}

TEST(RulesAgreement, KernelAndLevelSceneAgreeAfterEveryTurn) {
  int levelsPlayed = 0;
  int turnsCompared = 0;
  // How often each outcome was compared, so the walks are known to reach wins and all defeats.
  std::map<std::string, int> outcomes;
  for (const std::string& file : LevelFiles()) {
    const LevelFileResult parsed = LoadLevelFile(file);
    if (!parsed.Ok() || !UnsupportedYet(parsed.description).empty()) continue;
    ++levelsPlayed;
    const Level level = rules::MakeLevel(parsed.description);
    for (unsigned seed = 1; seed <= kSeedsPerLevel; ++seed) {
      const Walk walk = RandomWalk(level, seed);
      const auto run = sim_test::RunScript(file, Joined(walk.commands, walk.commands.size()));
      ASSERT_EQ(run.exitCode, 0) << file << " seed " << seed << ": " << run.err;
      ASSERT_EQ(run.lines.size(), walk.commands.size() + 1) << file << " seed " << seed;
      ASSERT_EQ(rules_test::GameJson(run.lines[0]), rules_test::KernelJson(level, level.start))
          << file << ": the start differs";
      for (std::size_t i = 0; i < walk.commands.size(); ++i) {
        const nlohmann::json game = rules_test::GameJson(run.lines[i + 1]);
        const nlohmann::json kernel = rules_test::KernelJson(level, walk.expected[i]);
        ASSERT_EQ(game, kernel) << file << ", seed " << seed << ", after command " << i + 1
                                << " of:\n"
                                << Joined(walk.commands, i + 1) << "game:   " << game.dump()
                                << "\nkernel: " << kernel.dump();
        ++turnsCompared;
        ++outcomes[kernel["state"]];
      }
    }
  }
  EXPECT_GE(levelsPlayed, 3) << "the three example levels at least";
  for (const char* state :
       {"OnGoalState", "OnGameOverStateAlt", "OnGameOverStateAlt2", "OnGameOverState"}) {
    EXPECT_GT(outcomes[state], 0) << "no walk reached " << state;
  }
  RecordProperty("turnsCompared", turnsCompared);
}

}  // namespace
