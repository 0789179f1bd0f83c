// The rules of movers, bumps, shooters and portals, as rows of (level, moves, state afterwards).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "rule_rows.h"
#include "rules/line_of_fire.h"
#include "rules/solver.h"

namespace {

using namespace skarnwell;
using rules_test::Case;
using rules_test::LevelOf;
using rules_test::Play;

// A gap between C02 and C03, an obstacle cell on C04, D03 outside the level.
constexpr const char* kGaps = R"(board
A  .  .  .  .  .  .  .  .  .

B  o--o--o--o--o--o  .  .  .
   |  |  |  |  |  |
C  o--o--o  o--X--o  .  .  .
   |  |  |     |  |
D  o--o--o  .  o--o  .  .  .

E  .  .  .  .  .  .  .  .  .
end
)";

// An obstacle cell on C02 and an obstacle connection between D02 and D03.
constexpr const char* kObstacles = R"(board
A  .  .  .  .  .  .  .  .  .

B  o--o--o--o--o  .  .  .  .
   |  |  |  |  |
C  o--o--X--o--o  .  .  .  .
   |  |  |  |  |
D  o--o--o==o--o  .  .  .  .

E  .  .  .  .  .  .  .  .  .
end
)";

// The hero keeps out of the way on row B unless a row says otherwise.
#define HEAD "defeat 0\ngoal D04\ntreasure B04\n"
// Completes HEAD with a hero on B00, so a row only has to append its enemy lines. HEAD alone is
// for rows that place the hero themselves. Adjacent string literals join into one level text, and
// the order of the enemy lines matters: the first becomes enemies[0], and the expected JSON
// follows the same order.
#define AWAY HEAD "hero B00 facingRight\n"

// A row holds a name, the level lines, the moves, the keys expected afterwards and, for some, a
// board of its own. A mover that turns back also steps in the same turn: from C04 facing right it
// ends on C03 facing left. One that bumps ends where it began, facing away, and this can spread.
// In the row with movers on B02, B03 and C02, the last two both head for C03 and walk back; B03 is
// then taken again, so the mover that stepped there from B02 has to return as well.
const Case kMovers[] = {
    {"a walker turns back at its row's end", AWAY "enemy enemyMoving_LR C04 facingRight\n", "right",
     R"({"state":"OnHoldState","enemies":[{"cell":"C03","facing":"facingLeft"}]})"},
    {"a walker turns back where the connection is missing",
     AWAY "enemy enemyMoving_LR C02 facingRight\n", "right",
     R"({"enemies":[{"cell":"C01","facing":"facingLeft"}]})", kGaps},
    {"a walker turns back before a cell outside the level",
     AWAY "enemy enemyMoving_LR D02 facingRight\n", "right",
     R"({"enemies":[{"cell":"D01","facing":"facingLeft"}]})", kGaps},
    {"a walker going down turns back up before a cell outside the level",
     AWAY "enemy enemyMoving_UD C03 facingDown\n", "right",
     R"({"enemies":[{"cell":"B03","facing":"facingUp"}]})", kGaps},
    {"a walker crosses an obstacle cell", AWAY "enemy enemyMoving_LR C03 facingRight\n", "right",
     R"({"enemies":[{"cell":"C04","facing":"facingRight"}]})", kGaps},
    {"a walker turns back before a static enemy",
     AWAY "enemy enemyMoving_LR C02 facingRight\nenemy enemyStatic C03 facingUp\n", "right",
     R"({"enemies":[{"cell":"C01","facing":"facingLeft"},{"cell":"C03"}]})"},
    {"a walker with no way on and none back stays put",
     AWAY "enemy enemyMoving_LR C00 facingRight\nenemy enemyStatic C01 facingDown\n", "right",
     R"({"enemies":[{"cell":"C00","facing":"facingRight"},{"cell":"C01"}]})"},
    {"a queue of walkers at a row's end turns back together",
     AWAY "enemy enemyMoving_LR C02 facingRight\nenemy enemyMoving_LR C03 facingRight\n"
          "enemy enemyMoving_LR C04 facingRight\n",
     "right",
     R"({"enemies":[{"cell":"C01","facing":"facingLeft"},{"cell":"C02","facing":"facingLeft"},
                    {"cell":"C03","facing":"facingLeft"}]})"},
    {"a queue of walkers at a column's top turns back together",
     AWAY "enemy enemyMoving_UD B03 facingUp\nenemy enemyMoving_UD C03 facingUp\n", "right",
     R"({"enemies":[{"cell":"C03","facing":"facingDown"},{"cell":"D03","facing":"facingDown"}]})"},
    {"a jumper crosses a missing connection", AWAY "enemy enemyMovingJumping_LR C02 facingRight\n",
     "right", R"({"enemies":[{"cell":"C03","facing":"facingRight"}]})", kGaps},
    {"a jumper turns back before an obstacle cell, over the gap behind it",
     AWAY "enemy enemyMovingJumping_LR C03 facingRight\n", "right",
     R"({"enemies":[{"cell":"C02","facing":"facingLeft"}]})", kGaps},
    {"a jumper turns back before an obstacle connection",
     AWAY "enemy enemyMovingJumping_LR D02 facingRight\n", "right",
     R"({"enemies":[{"cell":"D01","facing":"facingLeft"}]})", kObstacles},
    {"a walker takes an obstacle connection", AWAY "enemy enemyMoving_LR D02 facingRight\n",
     "right", R"({"enemies":[{"cell":"D03","facing":"facingRight"}]})", kObstacles},
    {"undo gives a walker back its cell and facing", AWAY "enemy enemyMoving_LR C04 facingRight\n",
     "right undo", R"({"turn":0,"enemies":[{"cell":"C04","facing":"facingRight"}]})"},
    // Bumping.
    {"two walkers heading for one free cell clash and walk back, facing away",
     AWAY "enemy enemyMoving_LR C01 facingRight\nenemy enemyMoving_LR C03 facingLeft\n", "right",
     R"({"enemies":[{"cell":"C01","facing":"facingLeft"},{"cell":"C03","facing":"facingRight"}]})"},
    {"two walkers head on with room behind both turn back",
     AWAY "enemy enemyMoving_LR C01 facingRight\nenemy enemyMoving_LR C02 facingLeft\n", "right",
     R"({"enemies":[{"cell":"C00","facing":"facingLeft"},{"cell":"C03","facing":"facingRight"}]})"},
    {"two walkers head on with no room behind stay put",
     AWAY "enemy enemyMoving_LR C00 facingRight\nenemy enemyMoving_LR C01 facingLeft\n"
          "enemy enemyStatic C02 facingDown\n",
     "right",
     R"({"enemies":[{"cell":"C00","facing":"facingRight"},{"cell":"C01","facing":"facingLeft"},
                    {"cell":"C02"}]})"},
    {"movers on crossing lines clash in the cell both head for",
     AWAY "enemy enemyMoving_LR C01 facingRight\nenemy enemyMoving_UD B02 facingDown\n", "right",
     R"({"enemies":[{"cell":"C01","facing":"facingLeft"},{"cell":"B02","facing":"facingUp"}]})"},
    {"a walker heading for a stuck mover's cell walks back; the stuck one stays",
     AWAY "enemy enemyMoving_LR C01 facingRight\nenemy enemyMoving_UD C02 facingUp\n"
          "enemy enemyStatic B02 facingUp\nenemy enemyStatic D02 facingDown\n",
     "right",
     R"({"enemies":[{"cell":"C01","facing":"facingLeft"},{"cell":"C02","facing":"facingUp"},
                    {"alive":true},{"alive":true}]})"},
    {"a mover walking back pushes back the one that took its cell",
     HEAD "hero D00 facingRight\nenemy enemyMoving_LR B02 facingRight\n"
          "enemy enemyMoving_UD B03 facingDown\nenemy enemyMoving_LR C02 facingRight\n",
     "right",
     R"({"enemies":[{"cell":"B02","facing":"facingLeft"},{"cell":"B03","facing":"facingUp"},
                    {"cell":"C02","facing":"facingLeft"}]})"},
    {"undo after a bump",
     AWAY "enemy enemyMoving_LR C01 facingRight\n"
          "enemy enemyMoving_LR C03 facingLeft\n",
     "right undo",
     R"({"enemies":[{"cell":"C01","facing":"facingRight"},{"cell":"C03","facing":"facingLeft"}]})"},
    // Movers and the hero.
    {"a mover ending its step on the hero defeats him",
     HEAD "hero B01 facingRight\nenemy enemyMoving_LR C02 facingLeft\n", "down",
     R"({"state":"OnGameOverState","turn":1,"hero":{"cell":"C01","alive":false},
         "enemies":[{"cell":"C01"}]})"},
    {"a bump on the hero's cell does not defeat him",
     HEAD "hero B02 facingRight\nenemy enemyMoving_LR C01 facingRight\n"
          "enemy enemyMoving_LR C03 facingLeft\n",
     "down",
     R"({"state":"OnHoldState","hero":{"cell":"C02","alive":true},
         "enemies":[{"cell":"C01","facing":"facingLeft"},{"cell":"C03","facing":"facingRight"}]})"},
    {"a walker taken from behind falls",
     HEAD "hero C01 facingRight\nenemy enemyMoving_LR C02 "
          "facingRight\n",
     "right", R"({"state":"OnHoldState","enemies":[{"alive":false}]})"},
    {"walking into a walker's face loses",
     HEAD "hero C03 facingLeft\nenemy enemyMoving_LR C02 facingRight\n", "left",
     R"({"state":"OnGameOverStateAlt","hero":{"cell":"C02","alive":false}})"},
    {"a moving shooter guards the side it shoots at",
     HEAD "hero D02 facingRight\nenemy enemyMovingProyectile_LR C02 facingLeft shoots facingDown\n",
     "up", R"({"state":"OnGameOverStateAlt","hero":{"cell":"C02","alive":false}})"},
    {"a moving shooter does not guard the side it walks to",
     HEAD "hero C01 facingRight\nenemy enemyMovingProyectile_LR C02 facingLeft shoots facingDown\n",
     "right", R"({"state":"OnHoldState","enemies":[{"alive":false}]})"},
    {"a moving shooter that never shoots guards the way it walks",
     HEAD "hero D02 facingRight\nenemy enemyMovingProyectile_LR C02 facingDown shoots None\n", "up",
     R"({"state":"OnGameOverStateAlt","enemies":[{"alive":true}]})"},
    {"and is taken from any other side",
     HEAD "hero D02 facingRight\nenemy enemyMovingProyectile_LR C02 facingUp shoots None\n", "up",
     R"({"state":"OnHoldState","enemies":[{"alive":false}]})"},
};

// Where a row expects an enemies list, it has an entry for each enemy line, even if the rule
// concerns the movers alone. Static enemies therefore appear as a bare cell or "alive" entry that
// keeps the places lined up.
TEST(RulesMovers, RowsOfRules) {
  for (const Case& c : kMovers) rules_test::ExpectRow(c);
}

// Covers row C from C04 to the left. A hero who steps down from B00 to C00 enters its line four
// cells away, which leaves C01 to C03 free for something in between. Directly after AWAY it is the
// first enemy line, and so enemies[0].
#define SHOOTER "enemy enemyStatic_Proyectile C04 facingLeft\n"

// A shooter has two chances in a turn, told apart by the final state: OnGameOverStateAlt2 is a
// shot before the movers step, OnGameOverState one after movers and rotating enemies have acted.
// With a walker on C02 facing down, the early shot from C04 is blocked; the walker steps to D02,
// the line to C00 is clear and the late shot hits. Likewise a shooter that walks from B02 to B03
// misses a hero on D03 early and hits him late. Living enemies, obstacle cells and obstacle
// connections hold a shot, while a missing connection does not.
const Case kShooters[] = {
    {"a shooter fires along a clear line in the early stage", AWAY SHOOTER, "down",
     R"({"state":"OnGameOverStateAlt2","turn":1,"hero":{"cell":"C00","alive":false}})"},
    {"a shooter does not fire behind it",
     HEAD "hero B04 facingRight\nenemy "
          "enemyStatic_Proyectile C02 facingLeft\n",
     "down", R"({"state":"OnHoldState","hero":{"cell":"C04","alive":true}})"},
    {"a living enemy in between holds the shot", AWAY SHOOTER "enemy enemyStatic C02 facingDown\n",
     "down right", R"({"state":"OnHoldState","hero":{"cell":"C01","alive":true}})"},
    {"the shot flies once that enemy falls", AWAY SHOOTER "enemy enemyStatic C02 facingDown\n",
     "down right right",
     R"({"state":"OnGameOverStateAlt2","hero":{"cell":"C02","alive":false},
         "enemies":[{"alive":true},{"alive":false}]})"},
    {"a walker leaving the line lets the shot fly in the late stage",
     AWAY SHOOTER "enemy enemyMoving_UD C02 facingDown\n", "down",
     R"({"state":"OnGameOverState","hero":{"cell":"C00","alive":false},
         "enemies":[{"alive":true},{"cell":"D02"}]})"},
    {"an obstacle cell holds the shot", AWAY SHOOTER, "down",
     R"({"state":"OnHoldState","hero":{"alive":true}})", kObstacles},
    {"an obstacle connection holds the shot",
     HEAD "hero C00 facingRight\nenemy enemyStatic_Proyectile D03 facingLeft\n", "down",
     R"({"state":"OnHoldState","hero":{"cell":"D00","alive":true}})", kObstacles},
    {"a shot flies over a missing connection",
     HEAD "hero B00 facingRight\nenemy enemyStatic_Proyectile C03 facingLeft\n", "down",
     R"({"state":"OnGameOverStateAlt2"})", kGaps},
    {"a moving shooter fires along its own direction",
     HEAD "hero D02 facingRight\nenemy enemyMovingProyectile_LR B03 facingLeft shoots facingDown\n",
     "right", R"({"state":"OnGameOverStateAlt2","hero":{"cell":"D03","alive":false}})"},
    {"a moving shooter fires in the late stage from the cell it walked to",
     HEAD
     "hero D02 facingRight\nenemy enemyMovingProyectile_LR B02 facingRight shoots facingDown\n",
     "right",
     R"({"state":"OnGameOverState","hero":{"cell":"D03","alive":false},
         "enemies":[{"cell":"B03"}]})"},
    {"a moving shooter that never shoots holds fire",
     HEAD "hero D02 facingRight\nenemy enemyMovingProyectile_LR B02 facingRight shoots None\n",
     "right", R"({"state":"OnHoldState","enemies":[{"cell":"B03"}]})"},
    {"a rotating shooter fires where it turns to",
     HEAD "hero B00 facingRight\nenemy enemyStaticRotates_Proyectile C04 facingDown\n", "down",
     R"({"state":"OnGameOverState","hero":{"cell":"C00","alive":false},
         "enemies":[{"facing":"facingLeft"}]})"},
};

// OnGameOverState is also the result when a mover steps onto the hero, as a row of kMovers shows.
// The late-shot rows therefore expect an enemy's new cell or facing too, which shows what happened
// before the shot.
TEST(RulesShooters, RowsOfRules) {
  for (const Case& c : kShooters) rules_test::ExpectRow(c);
}

// Two portal lines with the same number make a pair, and either end leads to the other. The near
// end C01 is one step to the right of the hero's usual start on C00.
#define PORTALS "portal 1 C01\nportal 1 D03\n"

// Being carried belongs to the step that enters the portal, so both together take one turn. An
// enemy on C01 facing left defeats a hero who comes from C00, yet one on D03 facing left falls
// although he was heading right when the portal took him. On the way back, the first move goes
// from C00 over C01 to D03, the second walks left to D02, and the third enters D03 and comes out
// on C01 at turn 3.
const Case kPortals[] = {
    {"a portal carries the hero to its twin, where the enemy falls",
     HEAD "hero C00 facingRight\n" PORTALS "enemy enemyStatic D03 facingLeft energy\n", "right",
     R"({"state":"OnHoldState","turn":1,"hero":{"cell":"D03","energy":1,"alive":true},
         "enemies":[{"alive":false}],"defeated":1})"},
    {"an enemy on the near end is fought first, then the far one",
     HEAD "hero C00 facingRight\n" PORTALS
          "enemy enemyStatic C01 facingRight\nenemy enemyStatic D03 facingUp\n",
     "right", R"({"hero":{"cell":"D03"},"enemies":[{"alive":false},{"alive":false}]})"},
    {"an enemy facing the hero on the near end defeats him there",
     HEAD "hero C00 facingRight\n" PORTALS "enemy enemyStatic C01 facingLeft\n", "right",
     R"({"state":"OnGameOverStateAlt","hero":{"cell":"C01","alive":false}})"},
    {"the way back through the portal", HEAD "hero C00 facingRight\n" PORTALS, "right left right",
     R"({"hero":{"cell":"C01"},"turn":3})"},
    {"undo after a portal turn",
     HEAD "hero C00 facingRight\n" PORTALS "enemy enemyStatic D03 facingLeft\n", "right undo",
     R"({"turn":0,"hero":{"cell":"C00"},"enemies":[{"alive":true}]})"},
};

// A portal turn is undone as a whole: a single undo puts the hero back on C00, not on the near
// end, and revives the enemy that fell on the far end.
TEST(RulesPortals, RowsOfRules) {
  for (const Case& c : kPortals) rules_test::ExpectRow(c);
}

// The flags are set by hand on copies of the start state, so they are tested without playing the
// moves that would lead to them. Stun holds back both movement and shooting, stationed only
// movement. The shooter on C04 is enemies[0], the walker on B02 enemies[1] and the walker on D02
// enemies[2].
TEST(RulesEnemyPhase, StunnedEnemiesNeitherMoveNorShootAndStationedShootersStillFire) {
  const rules::Level level =
      LevelOf(AWAY SHOOTER
              "enemy enemyMoving_LR B02 facingRight\nenemy enemyMoving_LR D02 "
              "facingRight\n");
  rules::State stunned = level.start;
  stunned.enemies[0].stun = 2;
  stunned.enemies[1].stun = 2;
  // This move puts the hero on C00 with row C clear, which ends the game in the first row of
  // kShooters. That the game is still playing shows that the stunned shooter held its fire. One
  // turn takes the count from 2 to 1.
  const rules::State held = Play(level, stunned, "down");
  EXPECT_EQ(held.outcome, rules::Outcome::playing);
  EXPECT_EQ(held.enemies[0].stun, 1);
  EXPECT_EQ(held.enemies[1].cell, level.start.enemies[1].cell);
  // The walker that is not stunned serves as the control: its step from D02 to D03 shows that the
  // enemy phase did run. Cells are numbered along a row, so + 1 is the next column to the right.
  EXPECT_EQ(held.enemies[2].cell, level.start.enemies[2].cell + 1);
  // Awake again in its third phase, it fires before anything moves.
  EXPECT_EQ(Play(level, stunned, "down right").outcome, rules::Outcome::defeatedEarly);

  rules::State stationed = level.start;
  stationed.enemies[0].stationed = true;
  stationed.enemies[1].stationed = true;
  // The same step into row C is deadly here, and already in the early stage, because a stationed
  // shooter keeps its shot.
  const rules::TurnResult shot =
      rules::Step(level, Play(level, stationed, ""), rules::Move::Step(rules::Direction::down));
  EXPECT_EQ(shot.state.outcome, rules::Outcome::defeatedEarly);
  // The hero goes right to B01 this time, out of the shooter's line, so no early shot ends the
  // turn before the walkers act. The walker on B02 has B03 free ahead of it and still stays. Its
  // flag is cleared afterwards, so stationed holds an enemy for a single turn.
  const rules::State kept =
      rules::Step(level, stationed, rules::Move::Step(rules::Direction::right)).state;
  EXPECT_EQ(kept.enemies[1].cell, level.start.enemies[1].cell);
  EXPECT_FALSE(kept.enemies[1].stationed);
}

// These calls judge a state as it stands, without playing a turn. The index is the enemy's place
// in the level: 0 is the mover on B02 that never shoots, 1 the shooter on C04 that has the hero on
// C00 at the end of its row.
TEST(RulesEnemyPhase, EveryShooterIsAskedWhetherItHasTheHeroInLine) {
  const rules::Level level =
      LevelOf(HEAD
              "hero C00 facingRight\nenemy enemyMovingProyectile_LR B02 facingRight shoots None\n"
              "enemy enemyStatic_Proyectile C04 facingLeft\n");
  EXPECT_FALSE(rules::HasHeroInLine(level, level.start, 0));
  EXPECT_TRUE(rules::HasHeroInLine(level, level.start, 1));
  EXPECT_TRUE(rules::AnyShooterHasHeroInLine(level, level.start));
  // Nothing moves in this copy, so the line from C04 to C00 is as clear as before. The stun alone
  // takes the shooter out of the answer, and no other enemy has the hero in line.
  rules::State stunned = level.start;
  stunned.enemies[1].stun = 1;
  EXPECT_FALSE(rules::AnyShooterHasHeroInLine(level, stunned));
}

// Keeps the order of the events but drops their other fields, so that a test can compare a whole
// turn at once. Comparing vectors also compares their lengths, so an extra event fails as surely
// as a missing one. Cells, subjects and causes are checked separately by index.
std::vector<rules::EventKind> KindsOf(const rules::EventList& events) {
  std::vector<rules::EventKind> kinds;
  for (const rules::Event& event : events) kinds.push_back(event.kind);
  return kinds;
}

// HEAD asks for 0 defeats, so the goal opens on the first turn although nobody has fallen. That is
// why goalOpened stands in all three lists, after the hero's own step and portal and before
// anything the enemies do.
TEST(RulesEnemyPhase, EventsTellOfMovesBumpsShotsAndPortals) {
  using K = rules::EventKind;
  // The walkers on C01 and C03 both head for C02 and bump. The one on D00 faces the edge, so it
  // turns and then steps to the right. Its two events enclose the bumps although it is registered
  // last, which shows that the list runs by stage of the turn and not enemy by enemy.
  const rules::Level bump =
      LevelOf(AWAY
              "enemy enemyMoving_LR C01 facingRight\nenemy enemyMoving_LR C03 facingLeft\n"
              "enemy enemyMoving_LR D00 facingLeft\n");
  const rules::TurnResult bumped =
      rules::Step(bump, bump.start, rules::Move::Step(rules::Direction::right));
  EXPECT_EQ(KindsOf(bumped.events),
            (std::vector<K>{K::heroMoved, K::goalOpened, K::enemyTurned, K::enemyBumped,
                            K::enemyBumped, K::enemyMoved}));
  // The two walkers stand on different cells, C01 and C03, so equal cells here mean that a bump
  // names the place of the clash and not the cell its walker goes back to.
  EXPECT_EQ(bumped.events[3].cell, bumped.events[4].cell);

  // Both have him in line; the first registered fires, and he is gone for the second.
  const rules::Level shooter = LevelOf(AWAY SHOOTER "enemy enemyStatic_Proyectile D00 facingUp\n");
  const rules::TurnResult shot =
      rules::Step(shooter, shooter.start, rules::Move::Step(rules::Direction::down));
  EXPECT_EQ(KindsOf(shot.events), (std::vector<K>{K::heroMoved, K::goalOpened, K::projectileFired,
                                                  K::projectileArrived, K::heroDefeated}));
  // The subject of a shot is the shooter's place among the enemies. It is 0 for the one on C04,
  // four cells from the hero, although the one on D00 is right next to him: order decides, not
  // distance.
  EXPECT_EQ(shot.events[2].subject, 0);
  EXPECT_EQ(shot.events[4].cause, rules::DefeatCause::shot);
  // The state keeps the cell the shot was fired from, C04, and not C00 where it struck. Together
  // with the heading this tells where the flight began and which way it went.
  EXPECT_EQ(shot.state.projectile.cell, shooter.start.enemies[0].cell);
  EXPECT_EQ(shot.state.projectile.heading, rules::Direction::left);

  const rules::Level portal = LevelOf(HEAD "hero C00 facingRight\n" PORTALS);
  const rules::TurnResult ported =
      rules::Step(portal, portal.start, rules::Move::Step(rules::Direction::right));
  EXPECT_EQ(KindsOf(ported.events), (std::vector<K>{K::heroMoved, K::heroPorted, K::goalOpened}));
  // The step names the end the hero walked onto and the portal event the end he came out on, so
  // the twin of the first cell has to be the second.
  EXPECT_EQ(ported.events[1].cell, portal.portalTwin[ported.events[0].cell]);
}

// Portal numbers only pair up lines and need not be consecutive, as 1 and 4 show. An enemy's
// facing and its shooting direction are separate values: the first enemy faces up and shoots
// right. The second is given None, so only its shoots flag is checked, as the file names no
// direction for it.
TEST(RulesLevel, PortalsAndShootingDirectionsComeFromTheFile) {
  const rules::Level level =
      LevelOf(HEAD "hero C00 facingRight\n" PORTALS
                   "portal 4 B00\nportal 4 B03\n"
                   "enemy enemyMovingProyectile_Down D00 facingUp shoots facingRight\n"
                   "enemy enemyMovingProyectile_Up D01 facingUp shoots None\n");
  // The parse result is dereferenced without a check, so pass only valid cell names.
  const auto cell = [](const char* name) {
    return static_cast<rules::Cell>(CellIndex(*ParseCellName(name)));
  };
  EXPECT_EQ(level.portalTwin[cell("C01")], cell("D03"));
  EXPECT_EQ(level.portalTwin[cell("D03")], cell("C01"));
  EXPECT_EQ(level.portalTwin[cell("B03")], cell("B00"));
  // A cell without a portal holds kNoCell, so code that follows a twin has to test for that value
  // before using it as a cell.
  EXPECT_EQ(level.portalTwin[cell("C00")], rules::kNoCell);
  EXPECT_TRUE(level.enemies[0].shoots);
  EXPECT_EQ(level.enemies[0].shooting, rules::Direction::right);
  EXPECT_FALSE(level.enemies[1].shoots);
}

// The search plays movers, shots and portals like any other rule: its answer, replayed, wins.
TEST(RulesSolver, WinsALevelOfMoversShootersAndPortals) {
  // The hero starts in the line of the shooter on D00, which faces up at him on C00. Going up to
  // B00 would keep him in that column, while a step right onto C01 takes him through the portal to
  // D03. Two of the three enemies have to fall before the goal opens, so the answer has to deal
  // with them as well as reach D04.
  const rules::Level level =
      LevelOf("defeat 2\ngoal D04\ntreasure B04\nhero C00 facingRight\n" PORTALS
              "enemy enemyMoving_LR B01 facingRight\nenemy enemyMovingJumping_UD C02 facingDown\n"
              "enemy enemyStatic_Proyectile D00 facingUp\n");
  const rules::SolveReport report = rules::Solve(level, 1'000'000);
  // Both answers must exist before their move lists are replayed below, so these two stop the test
  // on failure. The check on the limit can carry on, since it does not affect the replay.
  ASSERT_TRUE(report.fewest.has_value());
  ASSERT_TRUE(report.fewestWithTreasure.has_value());
  EXPECT_FALSE(report.stoppedAtLimit);
  // Both answers are replayed from the start state, through pointers so that the move lists are
  // not copied.
  for (const auto* moves : {&report.solution, &report.treasureSolution}) {
    rules::State state = level.start;
    for (const rules::Move& move : *moves) {
      // The move is checked against the legal ones before it is played, so an answer cannot pass
      // by using a move that the rules do not offer in that state.
      ASSERT_TRUE(rules::LegalMoves(level, state).Contains(move));
      state = rules::Step(level, state, move).state;
    }
    EXPECT_EQ(state.outcome, rules::Outcome::won);
  }
}

// Each example level of a moving or shooting kind, and the fixture of six movers, is proved
// winnable with its treasure well inside the search's limit.
TEST(RulesSolver, ProvesEveryExampleLevelOfMoversAndShooters) {
  // The list starts with the six-mover fixture and takes in the .lvl files lying directly in the
  // levels folder, so a new example level is covered without touching this test. Subfolders are
  // not searched.
  const std::string root = SKARNWELL_TEST_DATA_DIR;
  std::vector<std::string> files{root + "/rules/fixtures/patrols.lvl"};
  for (const auto& entry : std::filesystem::directory_iterator(root + "/levels/fixtures")) {
    if (entry.path().extension() == ".lvl") files.push_back(entry.path().string());
  }
  // Without this count a folder with no levels would pass almost unnoticed. The fixture named
  // above makes one, so at least seven more must be found.
  EXPECT_GE(files.size(), 8u);
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const LevelFileResult parsed = LoadLevelFile(file);
    // A file that does not parse ends the whole test here, so the files after it are not tried.
    // The trace set just before names the file at fault.
    ASSERT_TRUE(parsed.Ok());
    // This limit is a fifth of the one in the test above, so a new example level has to be small
    // enough to be searched completely within it. The checks that follow let the loop go on, so
    // one run reports every level that misses.
    const rules::SolveReport report = rules::Solve(rules::MakeLevel(parsed.description), 200'000);
    EXPECT_TRUE(report.fewestWithTreasure.has_value());
    EXPECT_FALSE(report.stoppedAtLimit);
  }
}

}  // namespace
