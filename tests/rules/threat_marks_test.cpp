// The threat marks against the turn they foretell: each kind's cells in a small row, then every
// fixture level and every shipped level walked at random, where each order on offer must end as
// the marks say.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "level_files.h"
#include "marks_foretell.h"
#include "rule_rows.h"
#include "rules/enemy_lookup.h"
#include "rules/enemy_types.h"
#include "rules/threat_marks.h"

namespace {

using namespace skarnwell;
using rules::Cell;
using rules::Level;
using rules::State;

#define AWAY "defeat 0\ngoal D04\ntreasure B04\nhero B00 facingRight\n"

std::set<std::string> Names(rules::CellSet cells) {
  std::set<std::string> names;
  for (int c = 0; c < rules::kMaxCells; ++c) {
    if (rules::Holds(cells, static_cast<Cell>(c))) {
      names.insert(rules_test::CellJson(static_cast<Cell>(c)).get<std::string>());
    }
  }
  return names;
}

struct KindCase {
  const char* name;
  const char* level;
  std::set<std::string> first;     // the cells of the first enemy of the file
  int stun = 0;                    // the first enemy's stun stage
  std::set<std::string> second{};  // and of the second, when there is one
};

const KindCase kKinds[] = {
    {"a sentinel strikes the cell it faces", AWAY "enemy enemyStatic C02 facingLeft\n", {"C01"}},
    {"a dual warden strikes both sides",
     AWAY "enemy enemyStaticDual_LR C02 facingLeft\n",
     {"C01", "C03"}},
    {"a rotating sentinel strikes where it faces, then where it has turned",
     AWAY "enemy enemyStaticRotates C02 facingUp\n",
     {"B02", "C03"}},
    {"a defender strikes nowhere", AWAY "enemy enemyStaticDefense C02 facingLeft\n", {}},
    {"a stunned sentinel strikes nowhere", AWAY "enemy enemyStatic C02 facingLeft\n", {}, 2},
    {"a sentinel waking this phase strikes", AWAY "enemy enemyStatic C02 facingLeft\n", {"C01"}, 1},
    {"a fire keeper burns every tile and strikes with its spear",
     AWAY "enemy enemyStatic_FireWall D03 facingUp\nfirewall C00\nfirewall C01\n",
     {"C00", "C01", "C03"}},
    {"a stunned fire keeper burns nothing",
     AWAY "enemy enemyStatic_FireWall D03 facingUp\nfirewall C00\n",
     {},
     2},
    {"a walker marks the cell it walks into",
     AWAY "enemy enemyMoving_LR C02 facingRight\n",
     {"C03"}},
    {"a walker at its row's end marks the cell behind it",
     AWAY "enemy enemyMoving_LR C04 facingRight\n",
     {"C03"}},
    {"a shooter marks its line up to a blocker, and the blocker's cell a hero would clear",
     AWAY "enemy enemyStatic_Proyectile C00 facingRight\nenemy enemyStatic D03 facingDown\n"
          "enemy enemyStatic C03 facingDown\n",
     {"C01", "C02", "C03"},
     0,
     {}},
    {"two sentinels striking one cell both mark it",
     AWAY "enemy enemyStatic C00 facingRight\nenemy enemyStatic C02 facingLeft\n",
     {"C01"},
     0,
     {"C01"}},
    {"a fire keeper's tile under a sentinel's spear is marked for both",
     AWAY "enemy enemyStatic_FireWall D03 facingDown\nenemy enemyStatic C02 facingLeft\n"
          "firewall C01\n",
     {"C01"},
     0,
     {"C01"}},
    {"a moving shooter fires along its line and walks on",
     AWAY "enemy enemyMovingProyectile_LR C02 facingRight shoots facingDown\n",
     {"C03", "D02", "D03"}},
};

TEST(ThreatMarks, EachKindMarksTheCellsItWouldDefeatTheHeroOn) {
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.name);
    const Level level = rules_test::LevelOf(c.level);
    State state = level.start;
    state.enemies[0].stun = static_cast<int8_t>(c.stun);
    const rules::ThreatMarks marks = rules::ThreatMarksOf(level, state);
    EXPECT_EQ(Names(marks.byEnemy[0]), c.first);
    if (state.enemyCount > 1) {
      EXPECT_EQ(Names(marks.byEnemy[1]), c.second);
    }
    rules::CellSet all = 0;
    for (int i = 0; i < state.enemyCount; ++i) all |= marks.byEnemy[i];
    EXPECT_EQ(marks.all, all);
  }
}

// A hero who reaches the open goal wins before any enemy acts, so a walker heading there marks it
// only while the goal is closed.
TEST(ThreatMarks, TheOpenGoalIsNeverMarked) {
  const Level level = rules_test::LevelOf(
      "defeat 1\ngoal D04\ntreasure B04\nhero B00 facingRight\n"
      "enemy enemyMoving_LR D03 facingRight\nenemy enemyStatic B02 facingUp\n");
  State state = level.start;
  for (const bool open : {false, true}) {
    // The sentinel on B02 is the one defeat the goal asks for.
    state.enemies[1].alive = !open;
    state.defeated = open ? 1 : 0;
    state.goalOpen = open;
    EXPECT_EQ(Names(rules::ThreatMarksOf(level, state).byEnemy[0]),
              open ? std::set<std::string>{} : std::set<std::string>{"D04"})
        << (open ? "open" : "closed");
  }
}

TEST(ThreatMarks, OffersThatLoseAreMarkedByTheirCell) {
  // The hero on C01 between a sentinel's spear (C02 is struck from C03) and a free cell above.
  const Level level = rules_test::LevelOf(
      "defeat 0\ngoal D04\ntreasure B04\nhero C01 facingRight\nenemy enemyStatic C03 "
      "facingLeft\nenemy enemyStatic D00 facingRight\n");
  const rules::ThreatMarks marks = rules::ThreatMarksOf(level, level.start);
  EXPECT_EQ(Names(marks.deadlySteps), (std::set<std::string>{"C02", "D01"}));
  State lost = level.start;
  lost.outcome = rules::Outcome::defeatedLate;
  lost.hero.alive = false;
  EXPECT_EQ(rules::ThreatMarksOf(level, lost).all, 0u) << "a lost level foretells nothing";
}

// The levels that parse: the kernel plays every kind.
std::vector<std::string> ValidLevelFiles() {
  std::vector<std::string> files;
  for (const std::string& file : rules_test::LevelFiles()) {
    if (LoadLevelFile(file).Ok()) files.push_back(file);
  }
  return files;
}

TEST(ThreatMarks, ForetellEveryOrderAlongRandomWalksOfEveryLevel) {
  const std::vector<std::string> files = ValidLevelFiles();
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    Level level = rules::MakeLevel(LoadLevelFile(file).description);
    level.learnedSkills = 4;
    for (unsigned seed = 1; seed <= 4; ++seed) {
      std::mt19937 random(seed);
      rules_test::TurnHistory history(level.start);
      for (int turn = 0; turn < 60; ++turn) {
        const State now = history.Now();
        const std::string where =
            file + " seed " + std::to_string(seed) + " turn " + std::to_string(turn);
        rules_test::ExpectMarksForetell(level, now, where);
        if (HasFatalFailure()) return;
        const rules::MoveList moves = rules::LegalMoves(level, now);
        if (moves.Empty() || std::bernoulli_distribution(0.15)(random)) {
          if (now.outcome == rules::Outcome::won) break;
          history.Undo(level);
          continue;
        }
        const int pick = std::uniform_int_distribution<int>(0, moves.Size() - 1)(random);
        history.Play(rules::Step(level, now, moves[pick]));
      }
    }
  }
}

}  // namespace
