// Seeded random walks, undos included, played through the real level scene (as sim plays it) and
// through the rules kernel; after every turn the two must agree field by field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim_runner.h"
#include "kernel_json.h"
#include "level_files.h"
#include "marks_foretell.h"
#include "rules/level_file.h"
#include "rules/threat_marks.h"
#include "rules/turn.h"
#include "turn_history.h"

namespace {

namespace fs = std::filesystem;
using namespace skarnwell;
using rules::Level;
using rules::State;

constexpr int kSeedsPerLevel = 5;
constexpr int kCommandsPerWalk = 80;
constexpr double kUndoChance = 0.2;

struct Walk {
  std::vector<std::string> commands;
  // The kernel's state after each command; none after the commands that only choose and aim a
  // skill, when the hero shows the skill in hand.
  std::vector<std::optional<State>> expected;
};

// How a player orders a skill: open the panel, pick the skill's button, then tap the target (the
// finger's touch highlights it and lifting it confirms) or point at it, press confirm and move the
// pointer away.
void AddSkillCommands(const rules::Move& move, bool tap, Walk& walk) {
  const std::string target = rules_test::CellJson(move.target).get<std::string>();
  std::vector<std::string> commands{"skills",
                                    "pick " + std::to_string(static_cast<int>(move.skill))};
  if (!tap) {
    commands.push_back("point " + target);
    commands.push_back("key confirm");
  }
  for (const std::string& command : commands) {
    walk.commands.push_back(command);
    walk.expected.push_back(std::nullopt);
  }
  // The pointer then moves on, so a later tap on that cell enters it again.
  walk.commands.push_back(tap ? "tap " + target : "leave");
}

// Random legal moves (swipes or taps, and skills as often as steps when `skills`) and undos; a won
// level ends the walk, a lost one is always undone. The history keeps the state at each turn's
// end; a skill that lets the turn go on changes only the state in play, and an undo goes back past
// the whole turn it belongs to.
Walk RandomWalk(const Level& level, unsigned seed, bool skills = false) {
  std::mt19937 random(seed);
  rules_test::TurnHistory history(level.start);
  Walk walk;
  for (int i = 0; i < kCommandsPerWalk; ++i) {
    const State now = history.Now();
    if (now.outcome == rules::Outcome::won) break;
    std::vector<rules::Move> steps, skillMoves;
    for (const rules::Move& move : rules::LegalMoves(level, now)) {
      (move.kind == rules::Move::Kind::step ? steps : skillMoves).push_back(move);
    }
    if (!skills) skillMoves.clear();
    const bool undo =
        (steps.empty() && skillMoves.empty()) || std::bernoulli_distribution(kUndoChance)(random);
    if (undo) {
      history.Undo(level);
      walk.commands.push_back("undo");
    } else {
      const bool skill =
          !skillMoves.empty() && (steps.empty() || std::bernoulli_distribution(0.5)(random));
      const std::vector<rules::Move>& pool = skill ? skillMoves : steps;
      const rules::Move move =
          pool[std::uniform_int_distribution<int>(0, static_cast<int>(pool.size()) - 1)(random)];
      // The cell stepped onto, not where the turn leaves the hero: a portal carries him on.
      const rules::Cell onto = level.At(now.hero.cell).Neighbour(move.direction);
      history.Play(rules::Step(level, now, move));
      // A swipe or a tap on the cell (for a skill: a tap, or pointing and confirming): both ways
      // of giving the order must play the same turn.
      const bool tap = std::bernoulli_distribution(0.5)(random);
      if (skill) {
        AddSkillCommands(move, tap, walk);
      } else {
        walk.commands.push_back(tap ? "tap " + rules_test::CellJson(onto).get<std::string>()
                                    : "swipe " + std::string(rules::Name(move.direction)));
      }
    }
    walk.expected.push_back(history.Now());
  }
  return walk;
}

std::string Joined(const std::vector<std::string>& commands, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count && i < commands.size(); ++i) text += commands[i] + "\n";
  return text;
}

// The levels both sides can play, each a test of its own so they run side by side.
std::vector<std::string> PlayableLevelFiles() {
  std::vector<std::string> files;
  for (const std::string& file : rules_test::LevelFiles()) {
    const LevelFileResult parsed = LoadLevelFile(file);
    if (PlayableFaults(parsed).empty()) files.push_back(file);
  }
  return files;
}

Level LevelOf(const std::string& file) {
  return rules::MakeLevel(LoadLevelFile(file).description);
}

// Walks use skills only on levels that set their costs, so a level designer's numbers are met too;
// there the saved progress has taught all four.
bool WalksWithSkills(const std::string& file) {
  return LoadLevelFile(file).description.costsAt.line != 0;
}

std::vector<std::string> AllSkillsLearned() {
  std::vector<std::string> args;
  for (const char* level : {"5", "15", "30", "40"}) {
    args.push_back("--set");
    args.push_back(std::string("LevelFinishedData_") + level + "=1");
  }
  return args;
}

// The marks the board shows with every enemy's threats on: the kernel's foretelling of `state`.
nlohmann::json KernelMarks(const Level& level, const State& state) {
  const auto cells = [](rules::CellSet set) {
    nlohmann::json list = nlohmann::json::array();
    for (int c = 0; c < rules::kMaxCells; ++c) {
      if (rules::Holds(set, static_cast<rules::Cell>(c))) {
        list.push_back(rules_test::CellJson(static_cast<rules::Cell>(c)));
      }
    }
    return list;
  };
  const rules::ThreatMarks marks = rules::ThreatMarksOf(level, state);
  return {{"threats", cells(marks.all)}, {"deadly", cells(marks.deadlySteps)}};
}

class RulesAgreement : public testing::TestWithParam<std::string> {};

TEST_P(RulesAgreement, KernelAndLevelSceneAgreeAfterEveryTurn) {
  const std::string& file = GetParam();
  Level level = LevelOf(file);
  const bool skills = WalksWithSkills(file);
  level.learnedSkills = skills ? 4 : 0;
  std::vector<std::string> progress = skills ? AllSkillsLearned() : std::vector<std::string>{};
  // Every enemy's threats shown all the time, so each line says what the board marks.
  progress.insert(progress.end(), {"--set", "ThreatMarksData=1"});
  // The story and tutorial pages come first; the kernel's start is the first turn after them.
  const std::vector<std::string> pages = sim_test::OpeningPagesCommands(file);
  for (unsigned seed = 1; seed <= kSeedsPerLevel; ++seed) {
    const Walk walk = RandomWalk(level, seed, skills);
    const auto run = sim_test::RunScript(
        file, Joined(pages, pages.size()) + Joined(walk.commands, walk.commands.size()), progress);
    ASSERT_EQ(run.exitCode, 0) << file << " seed " << seed << ": " << run.err;
    ASSERT_EQ(run.lines.size(), pages.size() + walk.commands.size() + 1)
        << file << " seed " << seed;
    ASSERT_EQ(rules_test::GameJson(run.lines[pages.size()]),
              rules_test::KernelJson(level, level.start))
        << file << ": the start differs";
    for (std::size_t i = 0; i < walk.commands.size(); ++i) {
      if (!walk.expected[i]) continue;
      const nlohmann::json game = rules_test::GameJson(run.lines[pages.size() + i + 1]);
      const nlohmann::json kernel = rules_test::KernelJson(level, *walk.expected[i]);
      ASSERT_EQ(game, kernel) << file << ", seed " << seed << ", after command " << i + 1
                              << " of:\n"
                              << Joined(walk.commands, i + 1) << "game:   " << game.dump()
                              << "\nkernel: " << kernel.dump();
      ASSERT_EQ(run.lines[pages.size() + i + 1]["marks"], KernelMarks(level, *walk.expected[i]))
          << file << ", seed " << seed << ", the marks after command " << i + 1 << " of:\n"
          << Joined(walk.commands, i + 1);
      rules_test::ExpectMarksForetell(level, *walk.expected[i],
                                      file + ", seed " + std::to_string(seed));
      if (HasFatalFailure()) return;
    }
  }
}

// "area1_level01", "enemies_firewall": the level's folder (or the tests' folder of its fixtures)
// and its name.
std::string TestNameOf(const testing::TestParamInfo<std::string>& info) {
  const fs::path path(info.param);
  fs::path folder = path.parent_path();
  if (folder.filename() == "fixtures") folder = folder.parent_path();
  std::string name = folder.filename().string() + "_" + path.stem().string();
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Levels, RulesAgreement, testing::ValuesIn(PlayableLevelFiles()),
                         TestNameOf);

// The walks are worth comparing only if they reach every end a turn can have.
TEST(RulesAgreementWalks, ReachWinsAndEveryDefeat) {
  const std::vector<std::string> files = PlayableLevelFiles();
  std::map<rules::Outcome, int> outcomes;
  for (const std::string& file : files) {
    const Level level = LevelOf(file);
    for (unsigned seed = 1; seed <= kSeedsPerLevel; ++seed) {
      for (const auto& state : RandomWalk(level, seed).expected) {
        if (state) ++outcomes[state->outcome];
      }
    }
  }
  EXPECT_GE(files.size(), 3u) << "the three example levels at least";
  for (rules::Outcome outcome : {rules::Outcome::won, rules::Outcome::defeatedByMove,
                                 rules::Outcome::defeatedEarly, rules::Outcome::defeatedLate}) {
    EXPECT_GT(outcomes[outcome], 0) << "no walk reached " << rules_test::StateName(outcome);
  }
}

}  // namespace
