// The rules of one turn, as rows of (level, moves, what the state must then say).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rule_rows.h"

namespace {

using namespace skarnwell;

using rules_test::Case;
using rules_test::LevelOf;
using rules_test::Play;

// Three end states tell how the hero fell: OnGameOverStateAlt when he stepped onto an enemy that
// guards that side, with the turn not counted; OnGameOverStateAlt2 when he was struck or burnt in
// the early stage and OnGameOverState in the late one, after the turn was counted. A rotating
// enemy makes a quarter turn clockwise in each phase, so the one on D04 shows how many phases ran:
// from left, two phases end facing right, but it stops at up when the second move wins. In
// sources, true means used up.
const Case kCases[] = {
    // Stepping onto enemies.
    {"an attack from behind defeats, and its energy point is gained",
     "defeat 1\ngoal D04\ntreasure B04\nhero C00 facingRight\nenemy enemyStatic C01 facingRight "
     "energy\n",
     "right",
     R"({"state":"OnHoldState","turn":1,"hero":{"cell":"C01","energy":1},
         "enemies":[{"alive":false}],"defeated":1,"goalOpen":true})"},
    {"walking into a facing enemy loses the turn on its cell",
     "defeat 1\ngoal D04\ntreasure B04\nhero C00 facingRight\nenemy enemyStatic C01 facingLeft\n",
     "right",
     R"({"state":"OnGameOverStateAlt","turn":0,"hero":{"cell":"C01","alive":false},
         "enemies":[{"alive":true}],"defeated":0})"},
    {"a defender never strikes but guards the side it faces",
     "defeat 0\ngoal D04\ntreasure B04\nhero C00 facingRight\nenemy enemyStaticDefense C02 "
     "facingLeft\n",
     "right right", R"({"state":"OnGameOverStateAlt","hero":{"cell":"C02","alive":false}})"},
    {"a defender taken from above falls",
     "defeat 1\ngoal D04\ntreasure B04\nhero B02 facingRight\nenemy enemyStaticDefense C02 "
     "facingLeft\n",
     "down", R"({"state":"OnHoldState","enemies":[{"alive":false}],"goalOpen":true})"},
    // The enemy phase.
    {"a sentinel strikes the cell it faces in the early stage",
     "defeat 0\ngoal D04\ntreasure B04\nhero B00 facingRight\nenemy enemyStatic C02 facingLeft\n",
     "down right",
     R"({"state":"OnGameOverStateAlt2","turn":2,"hero":{"cell":"C01","alive":false}})"},
    {"a dual enemy strikes behind it too",
     "defeat 0\ngoal D04\ntreasure B04\nhero B03 facingLeft\nenemy enemyStaticDual_LR C02 "
     "facingLeft\n",
     "down", R"({"state":"OnGameOverStateAlt2","hero":{"cell":"C03","alive":false}})"},
    {"a rotating enemy turns clockwise, then strikes in the late stage",
     "defeat 0\ngoal D04\ntreasure B04\nhero C00 facingRight\nenemy enemyStaticRotates C02 "
     "facingDown\n",
     "right", R"({"state":"OnGameOverState","turn":1,"hero":{"cell":"C01","alive":false}})"},
    {"a rotating enemy's quarter turns go round",
     "defeat 0\ngoal D04\ntreasure B04\nhero D00 facingRight\nenemy enemyStaticRotates B02 "
     "facingLeft\n",
     "right left right left", R"({"state":"OnHoldState","enemies":[{"facing":"facingLeft"}]})"},
    {"a turning defender turns around each phase",
     "defeat 0\ngoal D04\ntreasure B04\nhero D00 facingRight\nenemy enemyStaticDefense_UD B02 "
     "facingUp\n",
     "right", R"({"enemies":[{"facing":"facingDown"}]})"},
    {"a fire wall burns its tile",
     "defeat 0\ngoal D04\ntreasure B04\nhero C00 facingRight\nenemy enemyStatic_FireWall D03 "
     "facingUp\nfirewall C01\n",
     "right", R"({"state":"OnGameOverStateAlt2","hero":{"cell":"C01","alive":false}})"},
    {"a defeated fire wall enemy leaves its tiles cold",
     "defeat 1\ngoal D04\ntreasure B04\nhero B02 facingRight\nenemy enemyStatic_FireWall B03 "
     "facingUp\nfirewall C03\n",
     "right down", R"({"state":"OnHoldState","hero":{"cell":"C03","alive":true}})"},
    // Energy, chest and goal.
    {"an energy source gives one point, never above three, and only once",
     "defeat 0\ngoal D04\ntreasure B04\nhero C00 facingRight\nenergy 3\nsource C01\n",
     "right left right", R"({"hero":{"energy":3},"sources":[true]})"},
    {"an energy source counts only when a turn ends on it",
     "defeat 0\ngoal D04\ntreasure B04\nhero C01 facingRight\nsource C01\n", "right",
     R"({"hero":{"energy":0},"sources":[false]})"},
    {"undo gives a source back",
     "defeat 0\ngoal D04\ntreasure B04\nhero C00 facingRight\nsource C01\n", "right undo",
     R"({"turn":0,"hero":{"energy":0,"cell":"C00"},"sources":[false]})"},
    {"the chest counts on a turn that hands over to the enemies",
     "defeat 0\ngoal D04\ntreasure C01\nhero C00 facingRight\n", "right", R"({"chest":true})"},
    {"the turn that wins does not take the chest",
     "defeat 0\ngoal C01\ntreasure B04\nhero C00 facingRight\n", "right",
     R"({"state":"OnGoalState","turn":1,"chest":false})"},
    {"a closed goal lets the enemies act",
     "defeat 1\ngoal C02\ntreasure B04\nhero C00 facingRight\nenemy enemyStaticRotates D04 "
     "facingLeft\n",
     "right right",
     R"({"state":"OnHoldState","goalOpen":false,"enemies":[{"facing":"facingRight"}]})"},
    {"the enemies do not act on the winning turn",
     "defeat 0\ngoal C02\ntreasure B04\nhero C00 facingRight\nenemy enemyStaticRotates D04 "
     "facingLeft\n",
     "right right", R"({"state":"OnGoalState","enemies":[{"facing":"facingUp"}]})"},
    // Facing and undo.
    {"a step up faces up; undo gives back the last side facing",
     "defeat 0\ngoal D04\ntreasure B04\nhero C00 facingLeft\n", "right up left undo",
     R"({"turn":2,"hero":{"cell":"B01","facing":"facingRight"}})"},
    {"undo after a defeat by the hero's own move",
     "defeat 1\ngoal D04\ntreasure B04\nhero C00 facingRight\nenemy enemyStatic C01 facingLeft\n",
     "right undo", R"({"state":"OnHoldState","turn":0,"hero":{"cell":"C00","alive":true}})"},
    // The pedestal closes on undo only when the tally falls below the goal.
    {"no defeats asked: closed at the start, open after a turn, still open after its undo",
     "defeat 0\ngoal D04\ntreasure B04\nhero C00 facingRight\n", "right undo",
     R"({"turn":0,"hero":{"cell":"C00"},"goalOpen":true})"},
    {"no defeats asked: an undo at the start leaves the pedestal closed",
     "defeat 0\ngoal D04\ntreasure B04\nhero C00 facingRight\n", "undo",
     R"({"turn":0,"goalOpen":false})"},
    {"an undo below the goal closes the pedestal",
     "defeat 1\ngoal D04\ntreasure B04\nhero C00 facingRight\nenemy enemyStatic C01 facingRight\n",
     "right undo", R"({"turn":0,"defeated":0,"goalOpen":false})"},
};

TEST(RulesTurn, RowsOfRules) {
  // These rows use no skill, so ExpectRow gets no count of learned ones, unlike in
  // skills_test.cpp.
  for (const Case& c : kCases) rules_test::ExpectRow(c);
}

TEST(RulesTurn, LegalMovesFollowConnectionsAndEndWithTheLevel) {
  const rules::Level level = LevelOf(
      "defeat 0\ngoal D04\ntreasure B04\nhero C00 facingRight\nenemy enemyStatic C01 facingLeft\n");
  const rules::MoveList start = rules::LegalMoves(level, level.start);
  std::vector<std::string> names;
  for (const rules::Move& move : start) names.emplace_back(rules::Name(move.direction));
  // Left is off the board. Right leads to C01 and is offered although the sentinel there faces the
  // hero and would defeat him: a legal move may lose. The comparison fixes the order of the
  // directions too.
  EXPECT_EQ(names, (std::vector<std::string>{"up", "down", "right"}));
  // That same step right loses, and a lost state has no legal moves, so code that picks a move by
  // index has to look at Empty() first.
  const rules::State lost = Play(level, "right");
  EXPECT_TRUE(rules::LegalMoves(level, lost).Empty());
}

TEST(RulesTurn, FireWallsGoOutWithTheirEnemy) {
  // The level lines set the enemy indexes used below: 0 is the fire keeper on B03, 1 a sentinel
  // with no fire of its own. The keeper faces up and the hero comes from its left, so one step
  // right defeats it.
  const rules::Level level = LevelOf(
      "defeat 1\ngoal D04\ntreasure B04\nhero B02 facingRight\nenemy enemyStatic_FireWall B03 "
      "facingUp\nenemy enemyStatic D00 facingUp\nfirewall C03\n");
  EXPECT_EQ(rules::FirewallPhaseOf(level, level.start, 0), rules::FirewallPhase::burning);
  EXPECT_EQ(rules::FirewallPhaseOf(level, level.start, 1), rules::FirewallPhase::none);
  // A copy, so that the stun is set by hand without touching level.start, which the earlier checks
  // read. Stun 2 is a stage within a stun, between the 3 a spark sets and 0.
  rules::State stunned = level.start;
  stunned.enemies[0].stun = 2;
  // A stunned keeper is low, not out: its tiles do not burn in either phase, but here the enemy is
  // still alive.
  EXPECT_EQ(rules::FirewallPhaseOf(level, stunned, 0), rules::FirewallPhase::low);
  // Play starts afresh from the level, without the stun set above, so it is the defeat alone that
  // puts the fire out.
  EXPECT_EQ(rules::FirewallPhaseOf(level, Play(level, "right"), 0), rules::FirewallPhase::out);
}

TEST(RulesTurn, EventsTellWhatHappenedInOrder) {
  // One step sets off everything: the hero takes C01 from behind, gains its energy and meets the
  // goal of one defeat, and then the sentinel on B01, facing down, strikes the cell he now stands
  // on.
  const rules::Level level = LevelOf(
      "defeat 1\ngoal D04\ntreasure B04\nhero C00 facingRight\nenemy enemyStatic C01 facingRight "
      "energy\nenemy enemyStatic B01 facingDown\n");
  // Step is called directly because the events are in its TurnResult; Play gives back only the
  // state.
  const rules::TurnResult turn =
      rules::Step(level, level.start, rules::Move::Step(rules::Direction::right));
  std::vector<rules::EventKind> kinds;
  for (const rules::Event& event : turn.events) kinds.push_back(event.kind);
  using K = rules::EventKind;
  // The results of the hero's own step come before the enemy phase, and within them the defeat
  // before the energy it yields and the goal it opens. Whole lists are compared, so an extra event
  // fails as a missing one does. The goal opens on D04 while the hero is on C01, so the turn is
  // not won and the sentinel still gets to strike.
  EXPECT_EQ(kinds, (std::vector<K>{K::heroMoved, K::enemyDefeated, K::energyGained, K::goalOpened,
                                   K::heroDefeated}));
  const rules::Event& last = turn.events[turn.events.Size() - 1];
  // The event is the hero's defeat, but its subject is the enemy that caused it: index 1, the
  // second enemy line, the sentinel on B01.
  EXPECT_EQ(last.subject, 1);
  EXPECT_EQ(last.cause, rules::DefeatCause::struck);
}

}  // namespace
