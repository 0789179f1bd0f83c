#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "audio/audio_manager.h"
#include "enemies/enemy_static.h"
#include "hero/hero.h"
#include "input/user_input.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "rules/level_file.h"
#include "scenes/level_resources.h"
#include "scenes/level_scene_builder.h"
#include "turn/game_logic.h"

namespace skarnwell {
namespace {

using platform::SceneObject;

const std::string kFixtures = std::string(SKARNWELL_TEST_DATA_DIR) + "/enemies/fixtures";

// Whole enemy phases of the turn engine, in levels made by the level builder.
class EnemyPhaseTest : public ::testing::Test {
 protected:
  EnemyPhaseTest() {
    AudioManager::ResetRunState();
    UserInput::ResetRunState();
    LevelResources::Of(engine_, kFixtures + "/data");
  }

  void LoadToHold(std::string_view file, bool withoutTurner = false) {
    LevelFileResult result = LoadLevelFile(kFixtures + "/" + std::string(file));
    ASSERT_TRUE(result.Ok());
    level_ = result.description;
    if (withoutTurner) level_.enemies.pop_back();
    engine_.Scenes().AddScene("Area00Level00",
                              [this](platform::Scene& scene) { BuildLevelScene(scene, level_); });
    engine_.Scenes().LoadSceneNow("Area00Level00");
    hero_ = engine_.FindObject("Hero")->GetComponent<Hero>();
    logic_ = engine_.FindObject("GameLogic")->GetComponent<GameLogic>();
    ASSERT_TRUE(WaitForHold());
  }

  bool WaitForHold() {
    return engine_.RunUntil(
        [&] {
          return logic_->gameState == GameStates::OnHoldState || IsGameOverState(logic_->gameState);
        },
        10);
  }

  // One turn: a step onto the cell, then the enemy phase to its end.
  void Step(std::string_view cell) {
    hero_->HighlightPosition(Cell(cell));
    hero_->InputDefaultMoveActivate();
    engine_.RunFrames(1);
    EXPECT_TRUE(WaitForHold()) << "stuck in " << Name(logic_->gameState);
  }

  SceneObject* Cell(std::string_view name) {
    return engine_.FindObject("MovePoint" + std::string(name));
  }
  EnemyStatic& Enemy(std::string_view name) {
    return *engine_.FindObject(name)->GetComponent<EnemyStatic>();
  }
  std::string TileState() {
    SceneObject* tile = engine_.FindObject("Firewalls")->Child(0);
    return tile->GetComponent<platform::AnimationPlayer>()->CurrentStateName();
  }

  platform::Engine engine_;
  LevelDescription level_;
  Hero* hero_ = nullptr;
  GameLogic* logic_ = nullptr;
};

TEST_F(EnemyPhaseTest, FireWallStrikeInTheEarlyStageStopsThePhase) {
  LoadToHold("firewall.lvl");
  EnemyStatic& turner = Enemy("Turner");
  EXPECT_EQ(Enemy("Keeper").fireWallActive, 1);
  Step("C02");
  EXPECT_EQ(logic_->gameState, GameStates::OnGameOverStateAlt2);
  EXPECT_FALSE(hero_->heroIsAlive);
  // The enemies neither turned nor recorded a turn.
  EXPECT_EQ(turner.enemyFacingDirection, EnemyFacingDirections::facingDown);
  EXPECT_EQ(turner.enemyTrackedFacingDirections.size(), 1u);
}

TEST_F(EnemyPhaseTest, StunnedKeeperLowersItsWallsUntilTheStunEnds) {
  LoadToHold("firewall.lvl");
  EnemyStatic& keeper = Enemy("Keeper");
  // What the stun spark does to a fire wall enemy.
  keeper.EnemyStunned();
  keeper.FireWallLowAnimation();
  EXPECT_EQ(TileState(), "Firewall_Off_Start");
  EXPECT_FALSE(logic_->soundEnemyFirewallVerifier);

  Step("C02");  // onto the low wall: harmless
  EXPECT_EQ(logic_->gameState, GameStates::OnHoldState);
  EXPECT_TRUE(hero_->heroIsAlive);
  EXPECT_EQ(keeper.enemyIsStunnedStage, 2);
  EXPECT_EQ(keeper.enemyTrackedIsStunnedStage.back(), 2);
  Step("C03");
  EXPECT_EQ(keeper.enemyIsStunnedStage, 1);
  EXPECT_EQ(TileState(), "Firewall_Off_Start");

  // The stun ends in the early stage of the next phase: the wall burns again at once.
  Step("C02");
  EXPECT_EQ(keeper.enemyIsStunnedStage, 0);
  EXPECT_EQ(keeper.fireWallActive, 1);
  EXPECT_EQ(TileState(), "Firewall_On_Start");
  EXPECT_TRUE(logic_->soundEnemyFirewallVerifier);
  EXPECT_EQ(logic_->gameState, GameStates::OnGameOverStateAlt2);
}

TEST_F(EnemyPhaseTest, DefeatingAStunnedKeeperRemovesItsLowWalls) {
  LoadToHold("firewall.lvl", true);  // the turner would face C04 by the third phase
  EnemyStatic& keeper = Enemy("Keeper");
  keeper.EnemyStunned();
  keeper.FireWallLowAnimation();
  Step("C02");
  Step("C03");
  // Stunned again before the first stun runs out, so the walls stay low.
  keeper.EnemyStunned();
  keeper.FireWallLowAnimation();
  Step("C04");
  Step("B04");  // onto the keeper, still stunned: defeated from any side
  EXPECT_FALSE(keeper.enemyIsAlive);
  EXPECT_EQ(keeper.fireWallActive, 3);
  EXPECT_EQ(TileState(), "Firewall_Remove02");
  EXPECT_EQ(keeper.enemyTrackedIsAlive.back(), false);
}

TEST_F(EnemyPhaseTest, RotatingEnemyTurnsAndStrikesInTheSameLateStage) {
  LoadToHold("rotating.lvl");
  EnemyStatic& turner = Enemy("Turner");
  Step("D02");
  EXPECT_EQ(turner.enemyFacingDirection, EnemyFacingDirections::facingLeft);
  EXPECT_TRUE(turner.Owner().GetComponent<platform::SpriteRenderer>()->FlipX());
  EXPECT_EQ(logic_->gameState, GameStates::OnGameOverState);
  EXPECT_FALSE(hero_->heroIsAlive);
  // The turn was recorded before the late strike.
  EXPECT_EQ(turner.enemyTrackedFacingDirections.back(), EnemyFacingDirections::facingLeft);
}

}  // namespace
}  // namespace skarnwell
