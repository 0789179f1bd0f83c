// The hero's four skills in the kernel, as rows of (level, moves, what the state must then say).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rule_rows.h"

namespace {

using namespace skarnwell;

using rules_test::Case;
using rules_test::LevelOf;
using rules_test::Play;

// A count, not a mask: skills are learned in the fixed order stationary, flash move, stun spark,
// lightning strike, so 4 means all of them and 2 only the first two.
constexpr int kAllSkills = 4;

// C00 and C01 are not connected: only a flash move crosses.
constexpr const char* kGap = R"(board
A  .  .  .  .  .  .  .  .  .

B  o--o--o--o--o  .  .  .  .
   |  |  |  |  |
C  o  o--o--o--o  .  .  .  .
   |  |  |  |  |
D  o--o--o--o--o  .  .  .  .

E  .  .  .  .  .  .  .  .  .
end
)";

// Each row holds a name, the level lines, the moves, the JSON to match and, where needed, its own
// board. The JSON names only the fields a row is about, with enemies in the order of their level
// lines. Where a skill lets the turn go on, turn stays as it was; where the turn ends, the enemies
// act. Stun is counted in enemy phases: a spark sets 3, each phase takes one off, and the mover
// walks in the phase that brings it to 0, so after up, down, up it has gone from C04 to C03.
const Case kCases[] = {
    // Stationary.
    {"stationary keeps every other mover in place; its target walks",
     "defeat 0\ngoal D00\ntreasure B04\nhero C02 facingRight\nenergy 1\n"
     "enemy enemyMoving_LR B01 facingLeft\nenemy enemyMoving_LR D04 facingLeft\n",
     "stationary:B01",
     R"({"state":"OnHoldState","turn":1,"hero":{"cell":"C02","energy":0,"skill":"none"},
         "enemies":[{"cell":"B00"},{"cell":"D04","facing":"facingLeft"}]})"},
    {"the next phase after a stationary moves everyone again",
     "defeat 0\ngoal D00\ntreasure B04\nhero C02 facingRight\nenergy 1\n"
     "enemy enemyMoving_LR B01 facingLeft\nenemy enemyMoving_LR D04 facingLeft\n",
     "stationary:B01 up", R"({"turn":2,"enemies":[{"cell":"B01"},{"cell":"D03"}]})"},
    {"undo after a stationary gives back the energy and the places",
     "defeat 0\ngoal D00\ntreasure B04\nhero C02 facingRight\nenergy 1\n"
     "enemy enemyMoving_LR B01 facingLeft\nenemy enemyMoving_LR D04 facingLeft\n",
     "stationary:B01 undo",
     R"({"turn":0,"hero":{"cell":"C02","energy":1},"enemies":[{"cell":"B01"},{"cell":"D04"}]})"},
    // Flash move.
    {"a flash move crosses a missing connection and attacks as a step does",
     "defeat 1\ngoal D04\ntreasure B04\nhero C00 facingLeft\nenergy 1\n"
     "enemy enemyStatic C01 facingUp energy\n",
     "flashMove:C01",
     R"({"state":"OnHoldState","turn":1,"hero":{"cell":"C01","facing":"facingRight","energy":1},
         "enemies":[{"alive":false}],"defeated":1,"goalOpen":true})",
     kGap},
    {"a flash move up keeps the facing",
     "defeat 0\ngoal D04\ntreasure B04\nhero C00 facingLeft\nenergy 1\n", "flashMove:B00",
     R"({"turn":1,"hero":{"cell":"B00","facing":"facingLeft","energy":0}})"},
    {"a flash move onto an enemy that faces the hero loses, and undo revives him",
     "defeat 1\ngoal D04\ntreasure B04\nhero C00 facingRight\nenergy 1\n"
     "enemy enemyStatic C01 facingLeft\n",
     "flashMove:C01", R"({"state":"OnGameOverStateAlt","hero":{"cell":"C01","alive":false}})"},
    {"undo after a lost flash move",
     "defeat 1\ngoal D04\ntreasure B04\nhero C00 facingRight\nenergy 1\n"
     "enemy enemyStatic C01 facingLeft\n",
     "flashMove:C01 undo",
     R"({"state":"OnHoldState","turn":0,"hero":{"cell":"C00","alive":true,"energy":1}})"},
    {"a flash move onto a portal carries the hero on",
     "defeat 0\ngoal B04\ntreasure B03\nhero C00 facingRight\nenergy 1\nportal 1 C01\n"
     "portal 1 D03\n",
     "flashMove:C01", R"({"turn":1,"hero":{"cell":"D03","energy":0}})"},
    {"a flash move onto an energy source collects it; undo gives both back",
     "defeat 0\ngoal D04\ntreasure B04\nhero C00 facingRight\nenergy 1\nsource C01\n",
     "flashMove:C01", R"({"hero":{"cell":"C01","energy":1},"sources":[true]})"},
    {"undo after a flash move onto a source",
     "defeat 0\ngoal D04\ntreasure B04\nhero C00 facingRight\nenergy 1\nsource C01\n",
     "flashMove:C01 undo", R"({"hero":{"cell":"C00","energy":1},"sources":[false]})"},
    // Stun spark.
    {"a stun spark costs one and the turn goes on",
     "defeat 0\ngoal D00\ntreasure B04\nhero C00 facingRight\nenergy 1\n"
     "enemy enemyMoving_LR C04 facingLeft\n",
     "stunSpark:C04",
     R"({"state":"OnHoldState","turn":0,"hero":{"energy":0},"enemies":[{"stun":3}]})"},
    {"a stunned mover sits out two phases and walks in the third",
     "defeat 0\ngoal D00\ntreasure B04\nhero C00 facingRight\nenergy 1\n"
     "enemy enemyMoving_LR C04 facingLeft\n",
     "stunSpark:C04 up down", R"({"turn":2,"enemies":[{"cell":"C04","stun":1}]})"},
    {"the stun wears off",
     "defeat 0\ngoal D00\ntreasure B04\nhero C00 facingRight\nenergy 1\n"
     "enemy enemyMoving_LR C04 facingLeft\n",
     "stunSpark:C04 up down up", R"({"turn":3,"enemies":[{"cell":"C03","stun":0}]})"},
    {"a stunned shooter holds fire with the hero in line",
     "defeat 0\ngoal D04\ntreasure B04\nhero B00 facingRight\nenergy 1\n"
     "enemy enemyStatic_Proyectile C04 facingLeft\n",
     "stunSpark:C04 down",
     R"({"state":"OnHoldState","turn":1,"hero":{"cell":"C00","alive":true},
         "enemies":[{"stun":2}]})"},
    {"an undo takes back the spark with the turn it belonged to",
     "defeat 0\ngoal D00\ntreasure B04\nhero C00 facingRight\nenergy 2\n"
     "enemy enemyMoving_LR C04 facingLeft\n",
     "up stunSpark:C03 down undo",
     R"({"turn":1,"hero":{"cell":"B00","energy":2},"enemies":[{"cell":"C03","stun":0}]})"},
    {"an undo before the first turn ends takes the skills back to the start",
     "defeat 1\ngoal D04\ntreasure B04\nhero C00 facingRight\nenergy 3\n"
     "enemy enemyMoving_LR C04 facingLeft\nenemy enemyStatic D02 facingLeft\n",
     "stunSpark:C04 lightningStrike:D02 undo",
     R"({"state":"OnHoldState","turn":0,"hero":{"energy":3},
         "enemies":[{"stun":0},{"alive":true}],"defeated":0,"goalOpen":false})"},
    {"two skills in one turn while energy lasts",
     "defeat 1\ngoal D04\ntreasure B04\nhero C00 facingRight\nenergy 3\n"
     "enemy enemyMoving_LR C04 facingLeft\nenemy enemyStatic D02 facingLeft\n",
     "stunSpark:C04 lightningStrike:D02",
     R"({"state":"OnHoldState","turn":0,"hero":{"energy":0},
         "enemies":[{"stun":3},{"alive":false}],"goalOpen":true})"},
    // Lightning strike.
    {"a lightning strike costs two, defeats without energy, and the turn goes on",
     "defeat 1\ngoal D00\ntreasure B04\nhero C00 facingRight\nenergy 2\n"
     "enemy enemyStatic D04 facingUp energy\n",
     "lightningStrike:D04",
     R"({"state":"OnHoldState","turn":0,"hero":{"energy":0},"enemies":[{"alive":false}],
         "defeated":1,"goalOpen":true})"},
    {"undo after a lightning strike's turn revives the enemy and closes the goal",
     "defeat 1\ngoal D00\ntreasure B04\nhero C00 facingRight\nenergy 2\n"
     "enemy enemyStatic D04 facingUp energy\n",
     "lightningStrike:D04 right undo",
     R"({"turn":0,"hero":{"cell":"C00","energy":2},"enemies":[{"alive":true}],"defeated":0,
         "goalOpen":false})"},
    {"a lightning strike opening the goal under the hero wins",
     "defeat 1\ngoal C01\ntreasure B04\nhero C00 facingRight\nenergy 2\n"
     "enemy enemyStatic D04 facingLeft\n",
     "right lightningStrike:D04", R"({"state":"OnGoalState","turn":2})"},
    {"a lightning strike that opens a shooter's line ends the turn into its shot",
     "defeat 0\ngoal D04\ntreasure B04\nhero C00 facingRight\nenergy 2\n"
     "enemy enemyStatic_Proyectile C04 facingLeft\nenemy enemyStatic C02 facingUp\n",
     "lightningStrike:C02",
     R"({"state":"OnGameOverStateAlt2","turn":1,"hero":{"alive":false,"energy":0}})"},
};

TEST(RulesSkills, RowsOfRules) {
  for (const Case& c : kCases) rules_test::ExpectRow(c, kAllSkills);
}

// Filters the legal moves down to one skill and gives their target cells by name. The list keeps
// the order of LegalMoves and drops no duplicates, so comparing it checks the order and number of
// offers as well as the cells.
std::vector<std::string> SkillTargets(const rules::Level& level, const rules::State& state,
                                      HeroSpecialSkillsList skill) {
  std::vector<std::string> cells;
  for (const rules::Move& move : rules::LegalMoves(level, state)) {
    if (move.skill == skill) cells.push_back(rules_test::CellJson(move.target).get<std::string>());
  }
  return cells;
}

// The hero stands in the corner B00, so two of his four neighbours fall away: A00 is inactive and
// the left one lies off the board. C00 and B01 are left for the skills that work on the next cell,
// while spark and strike reach across the level.
TEST(RulesSkills, PatternsStopAtEdgesAndInactiveCells) {
  // Both open neighbours hold a mover, C01 lies diagonally and holds a static enemy, and D04 is
  // far off, so the lists below show both how far a skill reaches and which enemies it accepts.
  rules::Level level = LevelOf(
      "defeat 0\ngoal D03\ntreasure B04\nhero B00 facingRight\nenergy 3\n"
      "enemy enemyMoving_LR B01 facingLeft\nenemy enemyMoving_LR C00 facingLeft\n"
      "enemy enemyStatic C01 facingUp\nenemy enemyMoving_LR D04 facingLeft\n");
  level.learnedSkills = kAllSkills;
  using enum HeroSpecialSkillsList;
  // A static enemy cannot be stationed; row A is no part of the level.
  EXPECT_EQ(SkillTargets(level, level.start, stationary), (std::vector<std::string>{"C00", "B01"}));
  // An enemy does not block a flash move, since landing on one is an attack. The cells match those
  // of stationary, but here because they are active neighbours, not because movers stand there.
  EXPECT_EQ(SkillTargets(level, level.start, flashMove), (std::vector<std::string>{"C00", "B01"}));
  const std::vector<std::string> enemies{"B01", "C00", "C01", "D04"};
  EXPECT_EQ(SkillTargets(level, level.start, stunSpark), enemies);
  EXPECT_EQ(SkillTargets(level, level.start, lightningStrike), enemies);
  // A stunned mover cannot be stationed either, and a fallen enemy is no target.
  rules::State later = Play(level, "stunSpark:C00 lightningStrike:D04");
  // Spark and strike cost 1 + 2 and have used up all 3 points, and with none left no skill is
  // offered. One point put back by hand pays for either skill asked about next. The turn has not
  // ended, so the movers still stand on B01 and C00.
  later.hero.energy = 1;
  EXPECT_EQ(SkillTargets(level, later, stationary), (std::vector<std::string>{"B01"}));
  // C00 stays on this list: a stun already running rules out stationary but not another spark.
  EXPECT_EQ(SkillTargets(level, later, stunSpark), (std::vector<std::string>{"B01", "C00", "C01"}));
}

// A skill is offered when it is learned, the energy covers its cost and at least one point is
// left. The last condition matters only for a cost of 0, which any energy would cover.
TEST(RulesSkills, EnergyCostsAndLearnedSkillsDecideWhatIsOffered) {
  struct Row {
    const char* name;
    const char* lines;
    int learned;
    std::vector<HeroSpecialSkillsList> offered;
  };
  using enum HeroSpecialSkillsList;
  // Without a costs line the first three cost 1 and the lightning 2. A costs line gives the prices
  // in the order of learning: with 2 0 2 1 and one point of energy, stationary and stun spark are
  // too dear, while flash move at 0 and lightning at 1 are within reach.
  const Row rows[] = {
      {"no energy, no skill", "energy 0\n", 4, {}},
      {"one point: all but the lightning", "energy 1\n", 4, {stationary, flashMove, stunSpark}},
      {"two points: all four",
       "energy 2\n",
       4,
       {stationary, flashMove, stunSpark, lightningStrike}},
      {"only the learned ones", "energy 3\n", 2, {stationary, flashMove}},
      {"the level's own costs", "energy 1\ncosts 2 0 2 1\n", 4, {flashMove, lightningStrike}},
      {"a free skill still needs energy left", "energy 0\ncosts 0 0 0 0\n", 4, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The mover on C02 next to the hero gives every skill a target, so one missing from the list
    // is missing for its cost or because it is not learned, not for want of a cell to aim at.
    rules::Level level =
        LevelOf(std::string("defeat 0\ngoal D04\ntreasure B04\nhero C01 facingRight\n") +
                row.lines + "enemy enemyMoving_LR C02 facingLeft\n");
    level.learnedSkills = static_cast<uint8_t>(row.learned);
    std::vector<HeroSpecialSkillsList> offered;
    for (const rules::Move& move : rules::LegalMoves(level, level.start)) {
      // Steps are in the same list, so the kind is tested too. A skill has one move per target,
      // and comparing with the last entry folds such a run into one; a skill whose moves were
      // split by another's would show up twice and fail. The empty test must come before back(),
      // which is undefined on an empty vector.
      if (move.kind == rules::Move::Kind::skill &&
          (offered.empty() || offered.back() != move.skill)) {
        offered.push_back(move.skill);
      }
    }
    EXPECT_EQ(offered, row.offered);
  }
}

TEST(RulesSkills, LevelsTeachTheSkillsInOrder) {
  // The pairs 5 and 6, 15 and 16, 40 and 41 sit on either side of a change: level 5 is still
  // played with no skill, level 6 with one.
  const std::pair<int, int> rows[] = {{1, 0},  {5, 0},  {6, 1},  {15, 1}, {16, 2},
                                      {31, 3}, {40, 3}, {41, 4}, {50, 4}};
  for (const auto& [levelNumber, learned] : rows) {
    EXPECT_EQ(rules::SkillsLearnedBefore(levelNumber), learned) << "level " << levelNumber;
  }
}

}  // namespace
