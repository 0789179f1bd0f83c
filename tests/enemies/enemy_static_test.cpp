/*
 * Checks set-up, turning, the per-phase record, facing and strikes of EnemyStatic, one method at a
 * time. A test lists its enemies and builds the scene, which runs their set-up in the first frame,
 * then changes public fields and calls a phase method itself, so the test and not the turn engine
 * decides the order of calls. Results are read from the enemy's fields, sprite, animation states
 * and recorded sounds. Enemies in one level share the sound flag on GameLogic and the occupant
 * field of the board cells, which some tests reset by hand.
 */
#include "enemies/enemy_static.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/enemy_test_scene.h"
#include "platform/resources.h"

namespace skarnwell {
namespace {

using enemy_test::EnemySpec;
using enemy_test::EnemyTestScene;
using enemy_test::kTurnLength;
using Facing = EnemyFacingDirections;

class EnemyStaticTest : public ::testing::Test {
 protected:
  // Replaces the whole enemy list, so the enemy returned is index 0. Call it once per test: the
  // scene's record of built enemies only grows, and after a second call Enemy(0) would still mean
  // the first one built.
  EnemyStatic& BuildOne(EnemySpec enemy) {
    level_.enemies = {enemy};
    level_.Build();
    return level_.Enemy(0);
  }
  // The result is compared by pointer with the sprite on the renderer, so the test counts on
  // LoadSprite giving the same object for the same path.
  const platform::Sprite* SpriteAt(const char* path) {
    return level_.engine.GetResources().LoadSprite(path);
  }

  EnemyTestScene level_;
};

TEST_F(EnemyStaticTest, SetUpRegistersAsStaticAndRecordsTheStart) {
  EnemyStatic& enemy = BuildOne({.kind = EnemyTypes::enemyStatic, .cell = "C04"});
  ASSERT_EQ(level_.Logic().enemiesInLevel.size(), 1u);
  EXPECT_EQ(level_.Logic().enemiesInLevel[0].enemyObject, &enemy.Owner());
  EXPECT_EQ(level_.Logic().enemiesInLevel[0].enemyKind, GameLogic::kEnemyStatic);
  EXPECT_EQ(level_.Logic().enemiesInLevel[0].enemyBase, &enemy);
  EXPECT_EQ(enemy.gameLogic, &level_.Logic());
  // Set-up already writes entry 0 of each tracked list, so after n recorded phases a list holds n
  // + 1 entries.
  EXPECT_EQ(enemy.enemyTrackedPositions, std::vector{&level_.CellObject("C04")});
  EXPECT_EQ(enemy.enemyTrackedIsAlive, std::vector<bool>{true});
  EXPECT_EQ(enemy.enemyTrackedIsStunnedStage, std::vector<int32_t>{0});
  EXPECT_EQ(enemy.enemyTrackedFacingDirections, std::vector{Facing::facingLeft});
  // Facing left is the side look flipped.
  EXPECT_TRUE(EnemyTestScene::Sprite(enemy).FlipX());
  EXPECT_EQ(EnemyTestScene::StateOf(enemy.animator), "EnemyStatic_Idle_Side");
}

TEST_F(EnemyStaticTest, EveryStaticKindSetsItsFlags) {
  struct Case {
    EnemyTypes kind;
    bool proyectile, defense, canStation, rotates, fireWall, turns180, dual;
  };
  // enemyCanStation is expected for just the kinds that turn, either by rotating or by 180
  // degrees. The dual kinds carry only their own flag and are not marked as defending.
  const Case cases[] = {
      {EnemyTypes::enemyStatic, false, false, false, false, false, false, false},
      {EnemyTypes::enemyStatic_FireWall, false, false, false, false, true, false, false},
      {EnemyTypes::enemyStatic_Proyectile, true, false, false, false, false, false, false},
      {EnemyTypes::enemyStaticRotates, false, false, true, true, false, false, false},
      {EnemyTypes::enemyStaticRotates_Proyectile, true, false, true, true, false, false, false},
      {EnemyTypes::enemyStaticDefense, false, true, false, false, false, false, false},
      {EnemyTypes::enemyStaticDefense_LR, false, true, true, false, false, true, false},
      {EnemyTypes::enemyStaticDefense_UD, false, true, true, false, false, true, false},
      {EnemyTypes::enemyStaticDual_LR, false, false, false, false, false, false, true},
      {EnemyTypes::enemyStaticDual_UD, false, false, false, false, false, false, true},
  };
  // All the enemies take the default cell C04 and are added in table order, so case i is checked
  // against Enemy(i) below.
  for (const Case& c : cases) level_.enemies.push_back({.kind = c.kind});
  level_.Build();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const EnemyStatic& enemy = level_.Enemy(i);
    SCOPED_TRACE(std::string(Name(c.kind)));
    EXPECT_TRUE(enemy.enemyIsStatic);
    EXPECT_FALSE(enemy.enemyJumps);
    EXPECT_EQ(enemy.enemyProyectile, c.proyectile);
    EXPECT_EQ(enemy.enemyDefense, c.defense);
    EXPECT_EQ(enemy.enemyCanStation, c.canStation);
    EXPECT_EQ(enemy.enemyRotates, c.rotates);
    EXPECT_EQ(enemy.enemyFireWall, c.fireWall);
    EXPECT_EQ(enemy.enemy180, c.turns180);
    EXPECT_EQ(enemy.enemyDual, c.dual);
  }
}

TEST_F(EnemyStaticTest, RotatingEnemyTurnsClockwiseWithItsIdleSprites) {
  EnemyStatic& enemy = BuildOne({.kind = EnemyTypes::enemyStaticRotates});
  struct Step {
    Facing after;
    bool flip;
    const char* sprite;
  };
  // Starting from the default facingLeft, four turns make a full circle back to left. Left and
  // right share the side sprite, and only left is flipped.
  const Step steps[] = {
      {Facing::facingUp, false, "Sprites/Enemies/enemyStatic01Idle_Up"},
      {Facing::facingRight, false, "Sprites/Enemies/enemyStatic01Idle_Side"},
      {Facing::facingDown, false, "Sprites/Enemies/enemyStatic01Idle_Down"},
      {Facing::facingLeft, true, "Sprites/Enemies/enemyStatic01Idle_Side"},
  };
  for (const Step& step : steps) {
    // No engine time passes between the call and the checks, so the facing, flip and sprite must
    // all be set inside the call, not by a clip that ends later.
    enemy.EnemyInitialActions();
    EXPECT_EQ(enemy.enemyFacingDirection, step.after);
    EXPECT_EQ(EnemyTestScene::Sprite(enemy).FlipX(), step.flip);
    EXPECT_EQ(EnemyTestScene::Sprite(enemy).GetSprite(), SpriteAt(step.sprite));
  }
  // The rotating kind turns silently; the movement sound belongs to the 180 degree kinds tested
  // further down.
  EXPECT_TRUE(level_.Plays("Enemy_Movement_01").empty());
}

TEST_F(EnemyStaticTest, HeldEnemiesDoNotTurn) {
  struct Case {
    const char* why;
    void (*hold)(EnemyStatic&);
  };
  const Case cases[] = {
      {"stunned", [](EnemyStatic& e) { e.enemyIsStunnedStage = 1; }},
      {"stationed", [](EnemyStatic& e) { e.enemyStationed = true; }},
      {"stuck", [](EnemyStatic& e) { e.enemyIsStucked = true; }},
      {"defeated", [](EnemyStatic& e) { e.enemyIsAlive = false; }},
  };
  // Each case gets a pair: the rotating enemy at index 2 * i and the 180 degree one at 2 * i + 1.
  // The case "stuck", i = 2, therefore uses enemies 4 and 5.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    level_.enemies.push_back({.kind = EnemyTypes::enemyStaticRotates, .facing = Facing::facingUp});
    level_.enemies.push_back(
        {.kind = EnemyTypes::enemyStaticDefense_LR, .facing = Facing::facingRight});
  }
  level_.Build();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    for (EnemyStatic* enemy : {&level_.Enemy(2 * i), &level_.Enemy(2 * i + 1)}) {
      const Facing before = enemy->enemyFacingDirection;
      // The hold is applied after Build, so set-up runs on a free enemy and only the turn meets
      // the held state.
      cases[i].hold(*enemy);
      enemy->EnemyInitialActions();
      EXPECT_EQ(enemy->enemyFacingDirection, before) << cases[i].why;
    }
  }
  // Half of these enemies are of a kind that sounds when it turns, so silence shows that the turn
  // was skipped as a whole and not just the change of facing.
  EXPECT_TRUE(level_.Plays("Enemy_Movement_01").empty());
}

TEST_F(EnemyStaticTest, Defense180TurningRightFlipsOnlyWhenTheClipEnds) {
  EnemyStatic& enemy =
      BuildOne({.kind = EnemyTypes::enemyStaticDefense_LR, .facing = Facing::facingRight});
  EXPECT_FALSE(EnemyTestScene::Sprite(enemy).FlipX());
  enemy.EnemyInitialActions();
  // The facing field changes at once while the picture lags behind: code that reads the direction
  // during the clip already gets the new one.
  EXPECT_EQ(enemy.enemyFacingDirection, Facing::facingLeft);
  EXPECT_EQ(EnemyTestScene::StateOf(enemy.animator), "EnemyStaticDefense180_ChangeDirection_Side");
  // The clip lasts 0.4 s. After 0.35 s the sprite must still be unflipped, and 0.06 s more brings
  // the time to 0.41 s, just past the end.
  level_.engine.RunFor(kTurnLength - 0.05);
  EXPECT_FALSE(EnemyTestScene::Sprite(enemy).FlipX());
  level_.engine.RunFor(0.06);
  EXPECT_TRUE(EnemyTestScene::Sprite(enemy).FlipX());

  // Back to the right: the other clip, unflipped at once.
  enemy.EnemyInitialActions();
  EXPECT_EQ(enemy.enemyFacingDirection, Facing::facingRight);
  EXPECT_EQ(EnemyTestScene::StateOf(enemy.animator), "EnemyStaticDefense180_ChangeDirectionB_Side");
  EXPECT_FALSE(EnemyTestScene::Sprite(enemy).FlipX());
}

TEST_F(EnemyStaticTest, Defense180OnTheVerticalAxisAndItsMoveSound) {
  level_.enemies = {{.kind = EnemyTypes::enemyStaticDefense_UD, .facing = Facing::facingUp},
                    {.kind = EnemyTypes::enemyStaticDefense_UD, .facing = Facing::facingDown}};
  level_.Build();
  EnemyStatic& up = level_.Enemy(0);
  EnemyStatic& down = level_.Enemy(1);
  up.EnemyInitialActions();
  down.EnemyInitialActions();
  EXPECT_EQ(up.enemyFacingDirection, Facing::facingDown);
  // The suffix names the side the enemy turns away from: up to down plays the Top clip, and down
  // to up the Down clip.
  EXPECT_EQ(EnemyTestScene::StateOf(up.animator), "EnemyStaticDefense180_ChangeDirection_Top");
  EXPECT_EQ(down.enemyFacingDirection, Facing::facingUp);
  EXPECT_EQ(EnemyTestScene::StateOf(down.animator), "EnemyStaticDefense180_ChangeDirection_Down");
  // One movement sound per enemy phase, 0.24 s late.
  auto plays = level_.Plays("Enemy_Movement_01");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_FLOAT_EQ(plays[0].delay, 0.24f);
  // The first enemy's turn sets this flag, and the second finds it set and stays silent. While it
  // remains true, further turns add no sound.
  EXPECT_TRUE(level_.Logic().soundEnemyMoveVerifier);
  level_.Logic().soundEnemyMoveVerifier = false;  // the end of the phase
  up.EnemyInitialActions();
  // Recorded plays are kept, so the count goes from 1 to 2 instead of starting over.
  EXPECT_EQ(level_.Plays("Enemy_Movement_01").size(), 2u);
}

TEST_F(EnemyStaticTest, RecordsEachPhaseAndOccupiesItsCellAgain) {
  level_.enemies = {{.kind = EnemyTypes::enemyStatic, .cell = "B02", .facing = Facing::facingUp},
                    {.kind = EnemyTypes::enemyStatic, .cell = "D06"}};
  level_.Build();
  EnemyStatic& stunned = level_.Enemy(0);
  EnemyStatic& defeated = level_.Enemy(1);
  // The fields are changed only after set-up has recorded stage 0 and alive, so the second entry
  // of each list must come from the EnemyStaticActions calls below.
  stunned.enemyIsStunnedStage = 2;
  defeated.enemyIsAlive = false;
  defeated.enemyIsStunnedStage = 1;
  // Both cells are emptied so that an occupant found afterwards can only have been put there by
  // the call.
  level_.CellPoint("B02").enemyAtPosition = nullptr;
  level_.CellPoint("D06").enemyAtPosition = nullptr;
  stunned.EnemyStaticActions();
  defeated.EnemyStaticActions();

  EXPECT_EQ(stunned.enemyTrackedPositions.size(), 2u);
  EXPECT_EQ(stunned.enemyTrackedPositions.back(), &level_.CellObject("B02"));
  EXPECT_EQ(stunned.enemyTrackedIsAlive.back(), true);
  EXPECT_EQ(stunned.enemyTrackedIsStunnedStage.back(), 2);
  EXPECT_EQ(stunned.enemyTrackedFacingDirections.back(), Facing::facingUp);
  EXPECT_EQ(level_.CellPoint("B02").enemyAtPosition, &stunned.Owner());

  EXPECT_EQ(defeated.enemyTrackedIsAlive, (std::vector<bool>{true, false}));
  // The defeated enemy's field holds stage 1, yet 0 is recorded: a defeated enemy is written down
  // as not stunned. It still gets an entry in this phase, which keeps its lists as long as those
  // of the living.
  EXPECT_EQ(defeated.enemyTrackedIsStunnedStage, (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(defeated.enemyTrackedFacingDirections.size(), 2u);
  // Only a living enemy takes its cell again; a defeated one leaves it free.
  EXPECT_EQ(level_.CellPoint("D06").enemyAtPosition, nullptr);
}

TEST_F(EnemyStaticTest, FacingTheHerosDeparturePoint) {
  struct Case {
    EnemyTypes kind;
    Facing facing;
    const char* from;  // the enemy stands on C04
    bool facesHero;
  };
  // The hero steps from a neighbour onto the enemy's cell, and what counts is the side he came
  // from. Coming from C05, he is faced by an enemy on C04 that looks right, but not by one that
  // looks left.
  const Case cases[] = {
      {EnemyTypes::enemyStatic, Facing::facingRight, "C05", true},
      {EnemyTypes::enemyStatic, Facing::facingLeft, "C05", false},
      {EnemyTypes::enemyStatic, Facing::facingLeft, "C03", true},
      {EnemyTypes::enemyStatic, Facing::facingUp, "B04", true},
      {EnemyTypes::enemyStatic, Facing::facingDown, "D04", true},
      {EnemyTypes::enemyStatic, Facing::facingDown, "B04", false},
      {EnemyTypes::enemyStaticDefense, Facing::facingUp, "B04", true},
      // A dual enemy defends only the side it faces.
      {EnemyTypes::enemyStaticDual_LR, Facing::facingLeft, "C05", false},
  };
  // Every enemy stands on C04, so one scene serves the whole table: the hero's move is set anew
  // for each case and only that case's enemy is asked.
  for (const Case& c : cases) level_.enemies.push_back({.kind = c.kind, .facing = c.facing});
  level_.Build();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EnemyStatic& enemy = level_.Enemy(i);
    level_.HeroMoves(cases[i].from, "C04");
    EXPECT_EQ(enemy.EnemyFacingHeroVerification(false), cases[i].facesHero) << i;
    // Each kind has its own prefix in its state names, so the attack is recognised by the part
    // they share.
    const bool attacked =
        EnemyTestScene::StateOf(enemy.animator).find("_Attack_") != std::string::npos;
    EXPECT_EQ(attacked, cases[i].facesHero) << i;
  }
}

TEST_F(EnemyStaticTest, PortalArrivalAndStunNeverMakeItAttack) {
  EnemyStatic& enemy = BuildOne({.kind = EnemyTypes::enemyStatic, .facing = Facing::facingRight});
  level_.HeroMoves("C05", "C04");
  // With true, for an arrival by portal, the method still reports that the enemy faces the hero
  // but starts no attack, so the return value alone does not tell whether one was played.
  EXPECT_TRUE(enemy.EnemyFacingHeroVerification(true));
  EXPECT_EQ(EnemyTestScene::StateOf(enemy.animator), "EnemyStatic_Idle_Side");
  enemy.enemyIsStunnedStage = 1;
  // The hero's move is unchanged and the enemy still looks right, so the stun alone turns the
  // answer to false.
  EXPECT_FALSE(enemy.EnemyFacingHeroVerification(false));
  EXPECT_EQ(EnemyTestScene::StateOf(enemy.animator), "EnemyStatic_Idle_Side");
  EXPECT_TRUE(level_.Plays("Enemy_Alert").empty());
}

// The strikes end in the turn engine's game over, through the hero.
class EnemyStaticStrikeTest : public EnemyStaticTest {};

TEST_F(EnemyStaticStrikeTest, StrikesTheHeroOnTheFacedNeighbour) {
  struct Case {
    EnemyTypes kind;
    const char* cell;
    Facing facing;
    const char* heroOn;
    bool early;
    bool struck;
  };
  // A plain enemy reaches only the neighbour it faces: from B03 looking right that is B04, not B02
  // behind it or C03 below. A dual enemy strikes along its whole axis: on C04 looking left, the LR
  // kind hits both C05 and C03, while the UD kind does not reach C05.
  const Case cases[] = {
      {EnemyTypes::enemyStatic, "B03", Facing::facingRight, "B04", true, true},
      {EnemyTypes::enemyStatic, "B03", Facing::facingRight, "B04", false, true},
      {EnemyTypes::enemyStatic, "B03", Facing::facingRight, "B02", true, false},
      {EnemyTypes::enemyStatic, "B03", Facing::facingRight, "C03", true, false},
      {EnemyTypes::enemyStatic, "B03", Facing::facingUp, "A03", false, true},
      {EnemyTypes::enemyStaticDual_LR, "C04", Facing::facingLeft, "C05", true, true},
      {EnemyTypes::enemyStaticDual_LR, "C04", Facing::facingLeft, "C03", false, true},
      {EnemyTypes::enemyStaticDual_UD, "C04", Facing::facingUp, "C05", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Name(c.kind)) + " hero on " + c.heroOn);
    // A new scene per case, because a strike ends the game and leaves the hero dead, and an enemy
    // finds no living hero to strike after that.
    EnemyTestScene level;
    level.enemies = {{.kind = c.kind, .cell = c.cell, .facing = c.facing}};
    level.Build();
    level.Logic().gameState = c.early ? GameStates::OnEnemyEarlyState : GameStates::OnEnemyState;
    // Both arguments are the same cell, so the hero's own object and his newPosition agree and the
    // result does not depend on which of them is read.
    level.HeroMoves(c.heroOn, c.heroOn);
    level.Enemy(0).EnemyVSHeroVerification(c.early);
    EXPECT_EQ(level.TheHero().heroIsAlive, !c.struck);
    if (!c.struck) continue;
    // The stage of the phase picks the kind of game over: a strike in the early stage leads to the
    // Alt2 state, a late one to the plain state.
    EXPECT_EQ(level.Logic().gameState,
              c.early ? GameStates::OnGameOverStateAlt2 : GameStates::OnGameOverState);
    EXPECT_NE(EnemyTestScene::StateOf(level.Enemy(0).animator).find("_Attack_"), std::string::npos);
  }
}

TEST_F(EnemyStaticStrikeTest, PlainStaticStrikeLooksAndSounds) {
  EnemyStatic& enemy =
      BuildOne({.kind = EnemyTypes::enemyStatic, .cell = "B03", .facing = Facing::facingRight});
  level_.Logic().gameState = GameStates::OnEnemyState;
  level_.HeroMoves("B05", "B04");
  enemy.EnemyVSHeroVerification(false);
  EXPECT_EQ(EnemyTestScene::StateOf(enemy.animator), "EnemyStatic_Attack_Side");
  // The effect has a clip of its own for each direction, unlike the body, whose Side clip serves
  // both left and right.
  EXPECT_EQ(EnemyTestScene::StateOf(enemy.specialEffectsAnimator),
            "EnemiesSpecialEffects_Attack_FireBlast_Right");
  EXPECT_EQ(level_.Plays("Enemy_Attack_01").size(), 1u);
}

TEST_F(EnemyStaticStrikeTest, StunnedEnemyOrFallenHeroMeansNoStrike) {
  EnemyStatic& enemy =
      BuildOne({.kind = EnemyTypes::enemyStatic, .cell = "B03", .facing = Facing::facingRight});
  level_.Logic().gameState = GameStates::OnEnemyEarlyState;
  level_.HeroMoves("B05", "B04");
  enemy.enemyIsStunnedStage = 2;
  enemy.EnemyVSHeroVerification(true);
  EXPECT_TRUE(level_.TheHero().heroIsAlive);
  // The stun is lifted before the hero is marked as fallen, so the second call has only the fallen
  // hero to hold it back.
  enemy.enemyIsStunnedStage = 0;
  level_.TheHero().heroIsAlive = false;
  enemy.EnemyVSHeroVerification(true);
  // The state set at the start must survive both calls, so neither of them may have begun a game
  // over.
  EXPECT_EQ(level_.Logic().gameState, GameStates::OnEnemyEarlyState);
  EXPECT_EQ(EnemyTestScene::StateOf(enemy.animator), "EnemyStatic_Idle_Side");
}

}  // namespace
}  // namespace skarnwell
