// The four skills played through the headless sim on small levels: costs, effects, refusals,
// the panel's gate, the skill cursor by keys, cancelling and undo.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../app/sim_runner.h"

namespace {

using nlohmann::json;

const std::string kSkills = std::string(SKARNWELL_TEST_DATA_DIR) + "/hero/fixtures/skills.lvl";
const std::string kBlocked =
    std::string(SKARNWELL_TEST_DATA_DIR) + "/hero/fixtures/blocked_shooter.lvl";

// The progress that teaches the first `learned` skills.
std::vector<std::string> Learned(int learned) {
  const char* levels[] = {"5", "15", "30", "40"};
  std::vector<std::string> args;
  for (int i = 0; i < learned; ++i) {
    args.push_back("--set");
    args.push_back(std::string("LevelFinishedData_") + levels[i] + "=1");
  }
  return args;
}

sim_test::SimRun Play(const std::string& level, const std::string& script, int learned = 4) {
  sim_test::SimRun run = sim_test::RunScript(level, script, Learned(learned));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run;
}

bool Logged(const sim_test::SimRun& run, const std::string& line) {
  for (const json& state : run.lines) {
    for (const json& entry : state["log"]) {
      if (entry == line) return true;
    }
  }
  return false;
}

// What an undo must give back exactly. The facing is left out: an undo gives back the last side
// the hero looked to, not an up or down facing.
json Board(const json& state) {
  json hero = state["hero"];
  hero.erase("facing");
  return {{"hero", hero},
          {"enemies", state["enemies"]},
          {"defeated", state["defeated"]},
          {"sources", state["sources"]},
          {"spark", state["spark"]},
          {"turn", state["turn"]}};
}

struct SkillCase {
  const char* name;
  std::string level;
  std::string script;
  const char* state;  // after the last command
  int turn;
  const char* heroCell;
  int energy;
  // Enemy index, its cell, life and stun after the skill.
  int enemy;
  const char* enemyCell;
  bool enemyAlive;
  int enemyStun;
};

class SkillEffectTest : public testing::TestWithParam<SkillCase> {};

TEST_P(SkillEffectTest, TakesItsCostAndActsOnTheRightCell) {
  const SkillCase& c = GetParam();
  const sim_test::SimRun run = Play(c.level, c.script);
  const json& last = run.Last();
  EXPECT_EQ(last["state"], c.state);
  EXPECT_EQ(last["turn"], c.turn);
  EXPECT_EQ(last["hero"]["cell"], c.heroCell);
  EXPECT_EQ(last["hero"]["energy"], c.energy);
  const json& enemy = last["enemies"][static_cast<std::size_t>(c.enemy)];
  EXPECT_EQ(enemy["cell"], c.enemyCell);
  EXPECT_EQ(enemy["alive"], c.enemyAlive);
  EXPECT_EQ(enemy["stun"], c.enemyStun);
}

INSTANTIATE_TEST_SUITE_P(
    Skills, SkillEffectTest,
    testing::Values(
        // The spark stuns and the turn goes on: no turn counted, the hero may still act.
        SkillCase{"StunSpark", kSkills, "skills\npick 3\ntap B02\n", "OnHoldState", 0, "B01", 2, 0,
                  "B02", true, 3},
        // Two energy spent, the struck enemy's energy point is lost with it.
        SkillCase{"LightningStrike", kSkills, "skills\npick 4\ntap A01\n", "OnHoldState", 0, "B01",
                  1, 2, "A01", false, 0},
        // Onto an enemy looking away: defeated, its energy point taken (3 - 1 + 1).
        SkillCase{"FlashMoveAttack", kSkills, "skills\npick 2\ntap A01\n", "OnHoldState", 1, "A01",
                  3, 2, "A01", false, 0},
        // Onto an enemy looking at the hero: the hero falls.
        SkillCase{"FlashMoveIntoAFacingEnemy", kSkills, "skills\npick 2\ntap B02\n",
                  "OnGameOverStateAlt", 0, "B02", 2, 0, "B02", true, 0},
        // Onto an energy source: collected at the turn's end (3 - 1 + 1).
        SkillCase{"FlashMoveOntoASource", kSkills, "skills\npick 2\ntap C01\n", "OnHoldState", 1,
                  "C01", 3, 1, "A00", true, 0},
        // Onto a portal: carried to the other end; the walker then steps on.
        SkillCase{"FlashMoveOntoAPortal", kBlocked, "skills\npick 2\ntap C00\n", "OnHoldState", 1,
                  "C04", 1, 0, "B03", true, 0},
        // The climber is left free and walks down into the hero; the walker next to him is held
        // and does not strike.
        SkillCase{"Stationary", kSkills, "skills\npick 1\ntap A01\n", "OnGameOverState", 1, "B01",
                  2, 0, "B02", true, 0},
        // Striking the walker opens the shooter's line to the hero: the turn ends and he is shot.
        SkillCase{"LightningOpensAShootersLine", kBlocked, "skills\npick 4\ntap B02\n",
                  "OnGameOverStateAlt2", 1, "B00", 0, 0, "B02", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SkillTest, StationaryRefusesWithoutTakingEnergyAndStaysChosen) {
  struct Refusal {
    std::string script;
    const char* line;
  };
  const Refusal refusals[] = {
      {"skills\npick 1\ntap A00\n", "ENEMY CANNOT MOVE"},  // a static enemy
      {"skills\npick 1\ntap C00\n", "NO ENEMY AT POSITION"},
      {"skills\npick 3\ntap B02\nskills\npick 1\ntap B02\n", "ENEMY IS STUNNED"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.line);
    const sim_test::SimRun run = Play(kSkills, refusal.script);
    const json& before = run.lines[run.lines.size() - 2];
    EXPECT_TRUE(Logged(run, refusal.line));
    EXPECT_EQ(run.Last()["state"], "OnHoldSpecialSkillsState");
    EXPECT_EQ(run.Last()["hero"]["skill"], "stationary");
    EXPECT_EQ(run.Last()["hero"]["energy"], before["hero"]["energy"]);
    EXPECT_EQ(run.Last()["turn"], 0);
  }
}

TEST(SkillTest, AHeldWalkerAndAStunnedWalkerStayPut) {
  // Stationary on the climber holds the walker for one enemy phase; a spark holds it for its
  // stun's turns while the count runs down.
  const sim_test::SimRun held = Play(kSkills, "skills\npick 1\ntap A01\n");
  EXPECT_EQ(held.Last()["enemies"][0]["facing"], "facingLeft");
  const sim_test::SimRun stunned =
      Play(kSkills, "skills\npick 3\ntap B02\nswipe down\nswipe right\n");
  EXPECT_EQ(stunned.lines[4]["enemies"][0]["cell"], "B02");
  EXPECT_EQ(stunned.lines[4]["enemies"][0]["stun"], 2);
  EXPECT_EQ(stunned.lines[5]["enemies"][0]["cell"], "B02");
  EXPECT_EQ(stunned.lines[5]["enemies"][0]["stun"], 1);
}

TEST(SkillPanelTest, OffersOnlyTheSkillsLearnedAndAffordable) {
  struct PanelCase {
    const char* name;
    int learned;
    std::string script;
    const char* state;
    const char* skill;
  };
  const PanelCase cases[] = {
      {"nothing learned", 0, "skills\npick 1\n", "OnHoldSpecialSkillUIState", "none"},
      {"a later skill is locked", 1, "skills\npick 2\n", "OnHoldSpecialSkillUIState", "none"},
      {"the first skill learned", 1, "skills\npick 1\n", "OnHoldSpecialSkillsState", "stationary"},
      // 3 energy - 2 for the lightning leaves 1: the lightning's button no longer takes a tap.
      {"too dear", 4, "skills\npick 4\ntap A01\nskills\npick 4\n", "OnHoldSpecialSkillUIState",
       "none"},
      // Lightning and spark spend all three: the panel does not open.
      {"no energy", 4, "skills\npick 4\ntap A01\nskills\npick 3\ntap B02\nskills\n", "OnHoldState",
       "none"},
      {"closed", 4, "skills\nclose-skills\n", "OnHoldState", "none"},
      {"cancelled", 4, "skills\npick 3\ncancel\n", "OnHoldState", "none"},
      // A tap on cancel while the panel is open is refused; closing the panel leaves the cancel
      // button working.
      {"cancel after a refused tap", 4, "skills\npick 3\nskills\ncancel\nclose-skills\ncancel\n",
       "OnHoldState", "none"},
  };
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.name);
    const sim_test::SimRun run = Play(kSkills, c.script, c.learned);
    EXPECT_EQ(run.Last()["state"], c.state);
    EXPECT_EQ(run.Last()["hero"]["skill"], c.skill);
  }
  EXPECT_TRUE(Logged(Play(kSkills, cases[4].script), "NOT ENOUGH ENERGY POINTS"));
  EXPECT_EQ(Play(kSkills, cases[6].script).Last()["hero"]["energy"], 3);
}

TEST(SkillCursorTest, DirectionKeysMoveTheCursorByTheSkillsPattern) {
  struct CursorCase {
    const char* name;
    std::string script;
    const char* highlight;  // nullptr: nothing highlighted
  };
  const CursorCase cases[] = {
      {"cross up", "skills\npick 2\nkey up\n", "A01"},
      {"cross, the other side", "skills\npick 2\nkey up\nkey down\n", "C01"},
      {"square left from nothing", "skills\npick 1\nkey left\n", "B00"},
      {"square up from the left cell", "skills\npick 1\nkey left\nkey up\n", "A00"},
      {"square, no way on from a top corner", "skills\npick 1\nkey left\nkey up\nkey up\n", "A00"},
      {"square down from up", "skills\npick 1\nkey up\nkey down\n", "C01"},
      // The climber above is nearer than the static enemy above-left.
      {"enemies up", "skills\npick 3\nkey up\n", "A01"},
      {"enemies right", "skills\npick 3\nkey right\n", "B02"},
      {"enemies left, then further left", "skills\npick 4\nkey left\n", "A00"},
      {"enemies down: none there", "skills\npick 4\nkey down\n", nullptr},
  };
  for (const CursorCase& c : cases) {
    SCOPED_TRACE(c.name);
    const json last = Play(kSkills, c.script).Last();
    if (c.highlight == nullptr) {
      EXPECT_TRUE(last["highlight"].is_null()) << last["highlight"];
    } else {
      EXPECT_EQ(last["highlight"], c.highlight);
    }
  }
  // Confirm carries the skill out on the cursor's cell.
  const json confirmed = Play(kSkills, "skills\npick 3\nkey right\nkey confirm\n").Last();
  EXPECT_EQ(confirmed["enemies"][0]["stun"], 3);
}

TEST(SkillUndoTest, UndoGivesBackEverySkillTurnExactly) {
  struct UndoCase {
    const char* name;
    std::string level;
    std::string script;  // ends with the undo
    std::size_t backTo;  // the line the undo returns to
  };
  const UndoCase cases[] = {
      // Used before the first turn ended: back to the level's start.
      {"spark first", kSkills, "skills\npick 3\ntap B02\nundo\n", 0},
      {"lightning and spark first", kSkills,
       "skills\npick 4\ntap A01\nskills\npick 3\ntap B02\nundo\n", 0},
      {"flash move", kSkills, "swipe down\nskills\npick 2\ntap C02\nundo\n", 1},
      {"flash move defeat", kSkills, "skills\npick 2\ntap A01\nundo\n", 0},
      {"flash move fall", kSkills, "skills\npick 2\ntap B02\nundo\n", 0},
      {"stationary", kSkills, "skills\npick 1\ntap A01\nundo\n", 0},
      {"lightning ends the turn", kBlocked, "skills\npick 4\ntap B02\nundo\n", 0},
      {"portal", kBlocked, "skills\npick 2\ntap C00\nundo\n", 0},
      // A spark after a step: the undo takes back the open turn and the step before it.
      {"spark after a step", kSkills, "swipe down\nskills\npick 3\ntap B01\nundo\n", 0},
  };
  for (const UndoCase& c : cases) {
    SCOPED_TRACE(c.name);
    const sim_test::SimRun run = Play(c.level, c.script);
    EXPECT_EQ(Board(run.Last()), Board(run.lines[c.backTo]));
    EXPECT_EQ(run.Last()["state"], "OnHoldState");
  }
}

}  // namespace
