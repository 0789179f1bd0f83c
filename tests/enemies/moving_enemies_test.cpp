// Walkers, jumpers, bumps, shooters and portals played through the sim command on small fixture
// levels: where every enemy stands and looks after each turn, how the turn ends, what is heard,
// and that undoing every turn returns each earlier turn exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sim_runner.h"

namespace {

using nlohmann::json;
using sim_test::RunScript;
using sim_test::SimRun;

// Ends in a slash, so a case gives only the bare file name of its level.
const std::string kEnemyFixtures = std::string(SKARNWELL_TEST_DATA_DIR) + "/enemies/fixtures/";

// "Walker C02 facingLeft", one per enemy in registration order; a defeated one ends in " down".
std::vector<std::string> Enemies(const json& line) {
  std::vector<std::string> enemies;
  for (const json& enemy : line["enemies"]) {
    // The three parts are joined by single spaces, so one comparison checks name, cell and facing
    // together, and a failure prints them readably.
    std::string text = enemy["name"].get<std::string>() + " " + enemy["cell"].get<std::string>() +
                       " " + enemy["facing"].get<std::string>();
    if (!enemy["alive"].get<bool>()) text += " down";
    enemies.push_back(text);
  }
  return enemies;
}

// A turn's line and the line of an undo back to it differ in their number, command, log, sounds
// and saved entry even when the board is the same. Those keys are dropped from a copy and all the
// rest is compared, so a new field in the sim's output falls under the undo check unless it is
// added to this list.
json Standing(const json& line) {
  json standing = line;
  for (const char* key : {"n", "cmd", "log", "sounds", "saved"}) standing.erase(key);
  return standing;
}

// Counts repeats, so a test can tell a sound played once from one played for each mover; a sound
// that was not heard gives 0.
int Heard(const json& line, const std::string& sound) {
  int count = 0;
  for (const auto& name : line["sounds"]) count += name == sound ? 1 : 0;
  return count;
}

struct Turn {
  std::string command;
  std::string state;  // the state the turn ends in
  std::string heroCell;
  // Compared as a whole with what Enemies returns, so every enemy of the level must be listed, in
  // registration order, even those that did not move.
  std::vector<std::string> enemies;
};

struct Case {
  // Shown with each failure of the case, through SCOPED_TRACE.
  std::string what;
  std::string level;
  std::vector<Turn> turns;
};

// Plays the turns, then undoes every one of them.
void PlayAndUndo(const Case& c) {
  SCOPED_TRACE(c.what);
  std::string script;
  for (const Turn& turn : c.turns) script += turn.command + "\n";
  // One undo per turn, the last turn first, so the script ends back at the level's start, also
  // when the last turn ended in a game over.
  for (std::size_t i = 0; i < c.turns.size(); ++i) script += "undo\n";
  const SimRun run = RunScript(kEnemyFixtures + c.level, script);
  // A failed ASSERT leaves only this function: the caller still goes on to its next case.
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::size_t n = c.turns.size();
  ASSERT_EQ(run.lines.size(), 2 * n + 1);
  for (std::size_t i = 0; i < n; ++i) {
    SCOPED_TRACE("after " + c.turns[i].command + " (turn " + std::to_string(i + 1) + ")");
    const json& line = run.lines[i + 1];
    EXPECT_EQ(line["state"], c.turns[i].state);
    EXPECT_EQ(line["hero"]["cell"], c.turns[i].heroCell);
    EXPECT_EQ(Enemies(line), c.turns[i].enemies);
  }
  for (std::size_t i = 0; i < n; ++i) {
    SCOPED_TRACE("undo back to turn " + std::to_string(i));
    EXPECT_EQ(Standing(run.lines[2 * n - i]), Standing(run.lines[i]));
  }
}

TEST(MovingEnemies, WalkersAndJumpersTurnBackWhereTheirWayEnds) {
  // Turning back costs no turn: Walker stands on C03 facing right after the second turn and is
  // already on C02 facing left after the third. The hero only goes to and fro between A02 and A01,
  // to let six enemy phases pass.
  PlayAndUndo(
      {"a walker at the row's end and a missing connection, a jumper over a gap "
       "and before an obstacle cell",
       "walker.lvl",
       {
           {"swipe right",
            "OnHoldState",
            "A02",
            {"Walker C02 facingRight", "Jumper E01 facingRight"}},
           {"swipe left",
            "OnHoldState",
            "A01",
            {"Walker C03 facingRight", "Jumper E02 facingRight"}},
           {"swipe right",
            "OnHoldState",
            "A02",
            {"Walker C02 facingLeft", "Jumper E01 facingLeft"}},
           {"swipe left", "OnHoldState", "A01", {"Walker C01 facingLeft", "Jumper E00 facingLeft"}},
           {"swipe right",
            "OnHoldState",
            "A02",
            {"Walker C00 facingLeft", "Jumper E01 facingRight"}},
           {"swipe left",
            "OnHoldState",
            "A01",
            {"Walker C01 facingRight", "Jumper E02 facingRight"}},
       }});
}

TEST(MovingEnemies, MoversHeadingForOneCellClashAndWalkBack) {
  // After a clash the movers stand on their own cells, turned round. Left on C01 and Right on C03
  // then look away from C02 between them, which is why the next turn takes them on to C00 and C04.
  // Tight and Pinned, with no cell between them, keep cell and facing in both turns. In the held
  // case Runner spends the third turn on C02, only turning from right to left.
  const Case cases[] = {
      {"head on over one free cell; head on with no room, both stay",
       "bump_head_on.lvl",
       {
           {"swipe right",
            "OnHoldState",
            "A01",
            {"Left C01 facingLeft", "Right C03 facingRight", "Tight D01 facingRight",
             "Pinned D02 facingLeft"}},
           {"swipe left",
            "OnHoldState",
            "A00",
            {"Left C00 facingLeft", "Right C04 facingRight", "Tight D01 facingRight",
             "Pinned D02 facingLeft"}},
       }},
      {"a row and a column crossing",
       "bump_crossing.lvl",
       {{"swipe right", "OnHoldState", "A01", {"Across C03 facingLeft", "Down B04 facingUp"}}}},
      {"the one walking back pushes back the one that entered its cell",
       "bump_push.lvl",
       {{"swipe right",
         "OnHoldState",
         "A01",
         {"First B02 facingLeft", "Second B03 facingUp", "Third C02 facingLeft"}}}},
      {"a mover held on its cell stays; the one walking into it walks back, once",
       "bump_held.lvl",
       {
           {"swipe right",
            "OnHoldState",
            "A08",
            {"Warden B03 facingUp", "Held C03 facingDown", "Runner C01 facingRight"}},
           {"swipe left",
            "OnHoldState",
            "A07",
            {"Warden B03 facingUp", "Held C03 facingDown", "Runner C02 facingRight"}},
           {"swipe right",
            "OnHoldState",
            "A08",
            {"Warden B03 facingUp", "Held C03 facingDown", "Runner C02 facingLeft"}},
       }},
      {"a clash on the hero's cell leaves him standing",
       "bump_on_hero.lvl",
       {{"swipe right",
         "OnHoldState",
         "A02",
         {"Pincer A03 facingRight", "Rising B02 facingDown"}}}},
  };
  for (const Case& c : cases) PlayAndUndo(c);
}

TEST(MovingEnemies, ABumpIsSeenOnceAndHeardPerMover) {
  const SimRun run = RunScript(kEnemyFixtures + "bump_on_hero.lvl", "swipe right\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json& turn = run.lines[1];
  // Pincer and Rising each sound their own bump, while the hero's reaction below plays a single
  // time for the clash.
  EXPECT_EQ(Heard(turn, "Enemy_Bump"), 2);
  // One step sound for the phase, then one for each walk back.
  EXPECT_EQ(Heard(turn, "Enemy_Movement_01"), 3);
  EXPECT_EQ(Heard(turn, "Hero_Start_Sword02"), 1) << "the hero's bump reaction, once";
  EXPECT_TRUE(turn["hero"]["alive"]);
}

TEST(MovingEnemies, AMoverEndingOnTheHeroDefeatsHim) {
  PlayAndUndo({"the walker steps onto the hero",
               "mover_defeats_hero.lvl",
               {{"swipe down", "OnGameOverState", "B01", {"Striker B01 facingLeft"}}}});
  // A second run, because PlayAndUndo keeps its run to itself and checks neither sounds nor the
  // hero's life against a given value.
  const SimRun run = RunScript(kEnemyFixtures + "mover_defeats_hero.lvl", "swipe down\n");
  EXPECT_FALSE(run.lines[1]["hero"]["alive"]);
  EXPECT_EQ(Heard(run.lines[1], "Enemy_Attack_02"), 1);
}

TEST(MovingEnemies, ShootersFireAlongAClearLineOnly) {
  // The end state tells the stage of the shot: OnGameOverStateAlt2 for the first, OnGameOverState
  // for the second. In the blocked case Warden on C04 stands between Gunner on C06 and the hero on
  // C02 and C03; the shot comes in the very turn the hero defeats it. Patrol hits the hero on D02
  // from B02 while facing left, so its line of fire is not bound to its facing.
  const Case cases[] = {
      {"a living enemy shields the hero; once it falls the shot comes in the first stage",
       "shooter_blocked.lvl",
       {
           {"swipe down", "OnHoldState", "C02", {"Gunner C06 facingLeft", "Warden C04 facingUp"}},
           {"swipe right", "OnHoldState", "C03", {"Gunner C06 facingLeft", "Warden C04 facingUp"}},
           {"swipe right",
            "OnGameOverStateAlt2",
            "C04",
            {"Gunner C06 facingLeft", "Warden C04 facingUp down"}},
       }},
      {"an obstacle cell and an obstacle connection stop the shot",
       "shooter_obstacle.lvl",
       {
           {"swipe down", "OnHoldState", "C01", {"Walled D04 facingLeft", "Railed E03 facingLeft"}},
           {"swipe down", "OnHoldState", "D01", {"Walled D04 facingLeft", "Railed E03 facingLeft"}},
           {"swipe down", "OnHoldState", "E01", {"Walled D04 facingLeft", "Railed E03 facingLeft"}},
       }},
      {"a moving shooter fires down its column after its step, in the second stage",
       "shooter_moving.lvl",
       {{"swipe right",
         "OnGameOverState",
         "D02",
         {"Patrol B02 facingLeft", "Idle A01 facingRight"}}}},
  };
  for (const Case& c : cases) PlayAndUndo(c);
}

TEST(MovingEnemies, PortalsCarryTheHeroToTheTwinWhereHeFights) {
  // Arriving on C03 does not send the hero straight back: he stays there after the first turn, and
  // only stepping onto it again from C02 carries him to A01.
  PlayAndUndo({"pair 1 into the sentinel and back, then pair 2",
               "portal.lvl",
               {
                   {"swipe right", "OnHoldState", "C03", {"Keeper C03 facingLeft down"}},
                   {"swipe left", "OnHoldState", "C02", {"Keeper C03 facingLeft down"}},
                   {"swipe right", "OnHoldState", "A01", {"Keeper C03 facingLeft down"}},
                   {"swipe right", "OnHoldState", "E05", {"Keeper C03 facingLeft down"}},
               }});
  const SimRun run =
      RunScript(kEnemyFixtures + "portal.lvl", "swipe right\nswipe left\nswipe right\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Heard(run.lines[1], "Hero_Portal_Start"), 1);
  EXPECT_EQ(Heard(run.lines[1], "Hero_Portal_Attack"), 1) << "the arrival fights the sentinel";
  EXPECT_EQ(Heard(run.lines[3], "Hero_Portal_End"), 1) << "an empty arrival";
  EXPECT_EQ(run.lines[1]["defeated"], 1);
  // Keeper is the level's one enemy, and the goal reads open in the same line that counts its
  // defeat.
  EXPECT_TRUE(run.lines[1]["goalOpen"]);
}

}  // namespace
