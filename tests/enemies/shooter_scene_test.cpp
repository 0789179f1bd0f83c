// Movers, shooters and portals in a real level scene: a stunned shooter (the stun set by hand, no
// skill needed) holds its fire until its stun wears off; every living shooter is asked whether the
// hero is in a line of fire; a moving shooter that never shoots defends the way it walks; undo
// puts the pieces, the camera and the projectile back where they were, not only the numbers.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "audio/audio_manager.h"
#include "board/move_point.h"
#include "board/move_positions.h"
#include "camera/camera_manager.h"
#include "enemies/enemy_base.h"
#include "hero/hero.h"
#include "input/user_input.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "scenes/build_list.h"
#include "scenes/level_source.h"
#include "turn/game_logic.h"

namespace skarnwell {
namespace {

const std::string kEnemyFixtures = std::string(SKARNWELL_TEST_DATA_DIR) + "/enemies/fixtures/";
// Long enough for any turn of these levels to end, shots and all.
constexpr double kTurnSeconds = 4;

std::string FixtureText(const std::string& name) {
  std::ifstream in(kEnemyFixtures + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ShooterSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioManager::ResetRunState();
    UserInput::ResetRunState();
  }
  void TearDown() override { AudioManager::ResetRunState(); }

  void Load(const std::string& fixture) {
    RegisterBuildList(engine.Scenes(), LevelSource::FromTexts({{0, FixtureText(fixture)}}));
    ASSERT_TRUE(engine.Scenes().LoadSceneNow("Area00Level00"));
    engine.RunFor(kTurnSeconds);
    logic = engine.FindComponent<GameLogic>("GameLogic");
    hero = engine.FindComponent<Hero>("Hero");
    ASSERT_NE(logic, nullptr);
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(logic->gameState, GameStates::OnHoldState);
  }

  EnemyBase& Enemy(std::string_view name) {
    SceneObject* object = engine.FindObject(name);
    EXPECT_NE(object, nullptr) << name;
    return *object->GetComponent<EnemyBase>();
  }

  // One plain step of the hero, played to the end of the enemy phase.
  void Step(HeroFacingDirections facing, std::string_view cell) {
    auto* board = engine.FindComponent<MovePositions>("MovingPositions");
    hero->InputMoveDefault(facing, board->AssignMovePosition(
                                       *Parse<MovePositionsList>("MovePoint" + std::string(cell))));
    engine.RunFor(kTurnSeconds);
  }

  void Undo() {
    hero->InputUndo();
    engine.RunFor(kTurnSeconds);
  }

  // Every enemy's object on its cell, and the camera aimed at the hero's cell.
  void ExpectPiecesOnTheirCells() {
    for (const GameLogic::EnemyInLevel& entry : logic->enemiesInLevel) {
      EXPECT_TRUE(platform::IsSamePosition(entry.enemyObject->WorldPosition(),
                                           entry.enemyBase->enemyPosition->WorldPosition()))
          << entry.enemyObject->Name();
    }
    auto* camera = engine.FindComponent<CameraManager>("MainCameraContainer");
    const auto* cell = hero->heroPosition->GetComponent<MovePoint>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->gameCameraPositionX, cell->cameraXPosition);
    EXPECT_FLOAT_EQ(camera->gameCameraPositionY, cell->cameraYPosition);
    EXPECT_TRUE(platform::IsSamePosition(hero->heroCharacter->WorldPosition(),
                                         hero->heroPosition->WorldPosition()));
  }

  using SceneObject = platform::SceneObject;
  platform::Engine engine;
  GameLogic* logic = nullptr;
  Hero* hero = nullptr;
};

TEST_F(ShooterSceneTest, AStunnedShooterHoldsItsFireUntilTheStunWearsOff) {
  Load("shooter_stunned.lvl");
  // As the stun spark leaves it during the hero's turn.
  Enemy("Gunner").enemyIsStunnedStage = 3;
  EXPECT_FALSE(logic->EnemyProyectileInPathWithHeroVerifier());
  Step(HeroFacingDirections::facingDown, "C02");
  EXPECT_EQ(logic->gameState, GameStates::OnHoldState) << "stage 2: in line, no shot";
  EXPECT_FALSE(logic->EnemyProyectileInPathWithHeroVerifier()) << "a stunned shooter has no line";
  Step(HeroFacingDirections::facingRight, "C03");
  EXPECT_EQ(logic->gameState, GameStates::OnHoldState) << "stage 1: still no shot";
  EXPECT_TRUE(hero->heroIsAlive);
  Step(HeroFacingDirections::facingRight, "C04");
  EXPECT_EQ(Enemy("Gunner").enemyIsStunnedStage, 0);
  EXPECT_EQ(logic->gameState, GameStates::OnGameOverStateAlt2) << "awake again: it fires at once";
  EXPECT_FALSE(hero->heroIsAlive);
}

TEST_F(ShooterSceneTest, EveryLivingShooterIsAskedForTheHeroInItsLine) {
  Load("idle_shooter.lvl");
  // Idle, registered first, never shoots; Gunner has the hero in line once he stands in row E.
  EXPECT_FALSE(logic->EnemyProyectileInPathWithHeroVerifier());
  hero->heroPosition = engine.FindComponent<MovePositions>("MovingPositions")
                           ->AssignMovePosition(MovePositionsList::MovePointE01);
  EXPECT_TRUE(logic->EnemyProyectileInPathWithHeroVerifier());
  Enemy("Gunner").enemyIsAlive = false;
  EXPECT_FALSE(logic->EnemyProyectileInPathWithHeroVerifier());
}

TEST_F(ShooterSceneTest, AMovingShooterThatNeverShootsDefendsTheWayItWalks) {
  Load("idle_shooter.lvl");
  Step(HeroFacingDirections::facingRight, "C01");
  ASSERT_EQ(Enemy("Idle").enemyPosition->Name(), "MovePointC02");
  // The hero comes from the left, the side Idle walks towards.
  Step(HeroFacingDirections::facingRight, "C02");
  EXPECT_EQ(logic->gameState, GameStates::OnGameOverStateAlt);
  EXPECT_TRUE(Enemy("Idle").enemyIsAlive);
}

struct UndoCase {
  const char* level;
  HeroFacingDirections facing;
  const char* cell;
};

class UndoSceneTest : public ShooterSceneTest, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(UndoSceneTest, UndoPutsPiecesCameraAndProjectileBack) {
  const UndoCase& c = GetParam();
  Load(c.level);
  const std::string start = hero->heroPosition->Name();
  Step(c.facing, c.cell);
  Undo();
  EXPECT_EQ(logic->gameState, GameStates::OnHoldState);
  EXPECT_EQ(hero->heroPosition->Name(), start);
  ExpectPiecesOnTheirCells();
  auto* projectile = engine.FindComponent<platform::SpriteRenderer>("EnemyProyectile");
  ASSERT_NE(projectile, nullptr);
  EXPECT_FALSE(projectile->Visible()) << "no shot left hanging over the board";
}

INSTANTIATE_TEST_SUITE_P(
    Turns, UndoSceneTest,
    ::testing::Values(UndoCase{"bump_push.lvl", HeroFacingDirections::facingRight, "A01"},
                      UndoCase{"portal.lvl", HeroFacingDirections::facingRight, "A01"},
                      UndoCase{"shooter_moving.lvl", HeroFacingDirections::facingRight, "D02"}),
    [](const ::testing::TestParamInfo<UndoCase>& info) {
      std::string name = info.param.level;
      return name.substr(0, name.find('.'));
    });

}  // namespace
}  // namespace skarnwell
