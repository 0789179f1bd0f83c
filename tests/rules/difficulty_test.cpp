// The two measures of a level's difficulty, each against a plain reading of its definition: the
// lost share by looking ahead from every state in turn, the luck share by the exact chance of a
// random win.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "rule_rows.h"
#include "rules/challenges.h"
#include "rules/level_file.h"
#include "rules/luck_share.h"
#include "rules/solver.h"
#include "rules/turn.h"

namespace {

namespace rules = skarnwell::rules;

// States that play out alike, looked up by their future and a number kept with them.
template <class Value>
class StateTable {
 public:
  Value* Find(const rules::State& state, int number) {
    for (Entry& entry : entries_[rules::FutureHash(state) * 131 + std::size_t(number)]) {
      if (entry.number == number && rules::SameFuture(entry.state, state)) return &entry.value;
    }
    return nullptr;
  }
  void Put(const rules::State& state, int number, Value value) {
    entries_[rules::FutureHash(state) * 131 + std::size_t(number)].push_back(
        {state, number, value});
  }

 private:
  struct Entry {
    rules::State state;
    int number;
    Value value;
  };
  std::unordered_map<std::size_t, std::vector<Entry>> entries_;
};

// Whether a win within `turns` turns follows from the state.
bool CanWin(const rules::Level& level, const rules::State& state, int turns,
            StateTable<bool>& known) {
  if (const bool* answer = known.Find(state, turns)) return *answer;
  bool wins = false;
  for (const rules::Move& move : rules::LegalMoves(level, state)) {
    const rules::TurnResult result = rules::Step(level, state, move);
    const int left = turns - (result.state.turn - state.turn);
    if (left < 0) continue;
    if (result.state.outcome == rules::Outcome::won ||
        (result.state.outcome == rules::Outcome::playing &&
         CanWin(level, result.state, left, known))) {
      wins = true;
      break;
    }
  }
  known.Put(state, turns, wins);
  return wins;
}

struct Shares {
  std::size_t inPlay = 0;
  std::size_t lost = 0;
};

// Every state in play reached within the limit, at the earliest turn it is reached, and whether a
// win within the limit is left from it.
Shares LostByLookingAhead(const rules::Level& level, int limit) {
  StateTable<int> earliest;
  std::vector<rules::State> found;
  std::vector<rules::State> open{level.start};
  earliest.Put(level.start, 0, 0);
  found.push_back(level.start);
  // Turn by turn; a state reached again within the same turn joins the open list of that turn.
  for (int turn = 0; turn <= limit; ++turn) {
    std::vector<rules::State> next;
    for (std::size_t i = 0; i < open.size(); ++i) {
      for (const rules::Move& move : rules::LegalMoves(level, open[i])) {
        const rules::State after = rules::Step(level, open[i], move).state;
        if (after.outcome != rules::Outcome::playing || after.turn > limit) continue;
        if (earliest.Find(after, 0)) continue;
        earliest.Put(after, 0, after.turn);
        found.push_back(after);
        (after.turn == turn ? open : next).push_back(after);
      }
    }
    open = std::move(next);
  }
  Shares shares;
  StateTable<bool> known;
  for (const rules::State& state : found) {
    ++shares.inPlay;
    if (!CanWin(level, state, limit - state.turn, known)) ++shares.lost;
  }
  return shares;
}

// The chance that random legal moves win within the limit.
double ExactLuck(const rules::Level& level, const rules::State& state, int limit,
                 StateTable<double>& known) {
  if (state.outcome == rules::Outcome::won) return state.turn <= limit ? 1.0 : 0.0;
  if (state.outcome != rules::Outcome::playing || state.turn >= limit) return 0.0;
  if (const double* chance = known.Find(state, state.turn)) return *chance;
  const rules::MoveList moves = rules::LegalMoves(level, state);
  double sum = 0;
  for (const rules::Move& move : moves) {
    sum += ExactLuck(level, rules::Step(level, state, move).state, limit, known);
  }
  const double chance = moves.Empty() ? 0.0 : sum / moves.Size();
  known.Put(state, state.turn, chance);
  return chance;
}

rules::Level LevelFrom(const std::string& text) {
  const skarnwell::LevelFileResult parsed = skarnwell::ParseLevelFile(text, "case.lvl");
  EXPECT_TRUE(parsed.Ok()) << (parsed.Ok() ? "" : parsed.errors[0].Describe("case.lvl"));
  return rules::MakeLevel(parsed.description);
}

using rules_test::kThreeRows;

struct DifficultyCase {
  const char* name;
  std::string text;  // a level file, or the name of a fixture of tests/rules/fixtures
};

rules::Level LevelOf(const DifficultyCase& row) {
  if (!row.text.ends_with(".lvl")) return LevelFrom(row.text);
  const skarnwell::LevelFileResult parsed = skarnwell::LoadLevelFile(
      std::string(SKARNWELL_TEST_DATA_DIR) + "/rules/fixtures/" + row.text);
  EXPECT_TRUE(parsed.Ok()) << row.text;
  return rules::MakeLevel(parsed.description);
}

const std::vector<DifficultyCase> kCases{
    // Open ground and one sentinel: many ways, most of them too slow.
    {"open ground", std::string("level 2\ndefeat 1\ngoal D04\ntreasure B04\nhero C00 facingRight\n"
                                "enemy enemyStatic C02 facingLeft\n") +
                        kThreeRows},
    // Defenders that turn about, a shooter and energy: a narrow way.
    {"turning guards",
     std::string("level 12\ndefeat 2\ngoal B04\ntreasure D00\nhero C00 facingRight\n"
                 "enemy enemyStaticRotates C01 facingUp\n"
                 "enemy enemyStatic_Proyectile D03 facingUp\nenemy enemyStatic B02 facingLeft\n") +
         kThreeRows},
    // Every skill, a walker and a shooter; stun sparks and strikes keep the turn.
    {"skills", "skills.lvl"},
};

class Difficulty : public testing::TestWithParam<DifficultyCase> {};

TEST_P(Difficulty, LostShareIsTheShareOfStatesWithNoWinLeftWithinTheLimit) {
  const rules::Level level = LevelOf(GetParam());
  const int limit = skarnwell::Challenges::ChallengeTurnsInLevelVerifier(level.levelNumber);
  const rules::SolveReport report = rules::Solve(level, 1'000'000);
  const Shares expected = LostByLookingAhead(level, limit);
  ASSERT_TRUE(report.lostShare.has_value());
  EXPECT_EQ(report.statesWithinLimit, expected.inPlay);
  EXPECT_DOUBLE_EQ(*report.lostShare, double(expected.lost) / double(expected.inPlay));
  EXPECT_GT(expected.lost, 0u);
  EXPECT_LT(expected.lost, expected.inPlay);
}

TEST_P(Difficulty, LuckShareIsTheChanceOfARandomWinAndTheSameOnEveryRun) {
  const rules::Level level = LevelOf(GetParam());
  const int limit = skarnwell::Challenges::ChallengeTurnsInLevelVerifier(level.levelNumber);
  StateTable<double> known;
  const double chance = ExactLuck(level, level.start, limit, known);
  const double luck = rules::LuckShare(level, limit);
  // A thousand playouts land within four standard deviations of the chance.
  const double spread = 4 * std::sqrt(chance * (1 - chance) / rules::kLuckPlayouts) + 0.002;
  EXPECT_NEAR(luck, chance, spread);
  EXPECT_EQ(rules::LuckShare(level, limit), luck);
  EXPECT_NEAR(rules::LuckShare(level, limit, rules::kLuckPlayouts, rules::kLuckSeed + 1), chance,
              spread);
}

INSTANTIATE_TEST_SUITE_P(Levels, Difficulty, testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

// A hero walled in by a sentinel that faces him: the start is lost and no playout wins.
TEST(Difficulty, AHopelessLevelIsAllLostAndNoLuck) {
  const rules::Level level = LevelFrom(std::string("level 1\n") + rules_test::kWalledIn);
  const rules::SolveReport report = rules::Solve(level, 1'000'000);
  ASSERT_TRUE(report.lostShare.has_value());
  EXPECT_EQ(report.statesWithinLimit, 1u);
  EXPECT_EQ(*report.lostShare, 1.0);
  EXPECT_EQ(rules::LuckShare(level, 8), 0.0);
}

// Without a challenge limit, or with a search cut short before it, the lost share is unknown.
TEST(Difficulty, LostShareIsUnknownWithoutALimitOrAWholeSearch) {
  const std::string lines =
      "defeat 1\ngoal D04\ntreasure B04\nhero C00 facingRight\n"
      "enemy enemyStatic C02 facingLeft\n";
  EXPECT_FALSE(rules::Solve(LevelFrom("level 0\n" + lines + kThreeRows), 1'000'000).lostShare);
  const rules::SolveReport cut = rules::Solve(LevelFrom("level 2\n" + lines + kThreeRows), 5);
  EXPECT_FALSE(cut.lostShare);
}

}  // namespace
