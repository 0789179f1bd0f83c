/*
 * Calls the wall and strike methods of the fire wall kind of EnemyStatic directly, without running
 * whole turns. Build lists the tiles and enemies and runs the first frame, which lights the walls;
 * the tests then read tile animation states, particle rates, the loop sound and the hero's fate.
 * The sound flag on GameLogic is shared by the enemies of a level, so one enemy's change counts
 * for the others too. The strike test takes a new scene per case, since a strike leaves the hero
 * dead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/enemy_static.h"
#include "enemies/enemy_test_scene.h"

namespace skarnwell {
namespace {

using enemy_test::EnemyTestScene;
using platform::SceneObject;

constexpr const char* kLoop = "Enemy_Firewall_Loop";

class EnemyFirewallTest : public ::testing::Test {
 protected:
  // Tiles and enemies have to be listed before level_.Build() creates them. The enemies all stand
  // on B05 and the first is returned, so fireWallEnemies must be at least 1.
  EnemyStatic& Build(std::vector<std::string_view> tiles, int fireWallEnemies = 1) {
    level_.tiles = std::move(tiles);
    for (int i = 0; i < fireWallEnemies; ++i) {
      level_.enemies.push_back({.kind = EnemyTypes::enemyStatic_FireWall, .cell = "B05"});
    }
    level_.Build();
    return level_.Enemy(0);
  }
  static std::string TileState(const SceneObject& tile) {
    return EnemyTestScene::StateOf(tile.GetComponent<platform::AnimationPlayer>());
  }
  // Child 1 holds the flames and child 2 the embers; child 0 has no emitter to read.
  static float Rate(const SceneObject& tile, std::size_t child) {
    return tile.Child(child)->GetComponent<platform::ParticleEmitter>()->EmissionRate();
  }

  EnemyTestScene level_;
};

TEST_F(EnemyFirewallTest, SetUpLightsTheActiveTilesInChildOrder) {
  level_.inactiveTiles = {"D05"};
  EnemyStatic& enemy = Build({"C05", "C06"});
  ASSERT_EQ(enemy.fireWallGameObjects.size(), 2u);
  EXPECT_EQ(enemy.fireWallGameObjects[0], &level_.Tile(0));
  EXPECT_EQ(enemy.fireWallGameObjects[1], &level_.Tile(1));
  EXPECT_EQ(enemy.fireWallActive, 1);
  for (SceneObject* tile : enemy.fireWallGameObjects) {
    EXPECT_EQ(TileState(*tile), "Firewall_On_Start");
    EXPECT_EQ(Rate(*tile, 1), 10);
    EXPECT_EQ(Rate(*tile, 2), 0);
  }
  EXPECT_EQ(TileState(level_.Tile(2)), "");
  EXPECT_EQ(level_.Plays(kLoop).size(), 1u);
  EXPECT_TRUE(level_.Logic().soundEnemyFirewallVerifier);
}

TEST_F(EnemyFirewallTest, StateChangesFollowTheTable) {
  struct Case {
    int32_t from;
    void (EnemyStatic::*change)();
    int32_t to;
    const char* animation;  // "Firewall_Idle": nothing was played
    float rate01, rate02;
  };
  const auto start = &EnemyStatic::FireWallStartAnimation;
  const auto low = &EnemyStatic::FireWallLowAnimation;
  const auto end = &EnemyStatic::FireWallEndAnimation;
  // The rows pair each starting value 0 to 3 with the three changes. Where from equals to, as in
  // {1, start, 1}, the call must leave the tile alone. Between 2 and 3 the clips ending in 02 are
  // due: 2 to 3 plays Firewall_Remove02, but 1 to 3 plays Firewall_Remove.
  const Case cases[] = {
      {0, start, 1, "Firewall_On_Start", 10, 0}, {0, low, 2, "Firewall_Off_Start", 0, 2},
      {0, end, 3, "Firewall_Remove", 0, 0},      {1, start, 1, "Firewall_Idle", 5, 5},
      {1, low, 2, "Firewall_Off_Start", 0, 2},   {1, end, 3, "Firewall_Remove", 0, 0},
      {2, start, 1, "Firewall_On_Start", 10, 0}, {2, low, 2, "Firewall_Idle", 5, 5},
      {2, end, 3, "Firewall_Remove02", 0, 0},    {3, start, 1, "Firewall_On_Start", 10, 0},
      {3, low, 2, "Firewall_Off_Start02", 0, 2}, {3, end, 3, "Firewall_Idle", 5, 5},
  };
  EnemyStatic& enemy = Build({"C05"});
  SceneObject& tile = level_.Tile(0);
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from) + " to " + std::to_string(c.to));
    // No change sets Firewall_Idle with rates 5 and 5, so finding that look afterwards proves that
    // the call did nothing. Without this reset a skipped change would show the previous row's
    // look.
    tile.GetComponent<platform::AnimationPlayer>()->Play("Firewall_Idle");
    enemy.FireWallAnimationsAndParticleSetUp("Firewall_Idle", &tile, 5, 5);
    enemy.fireWallActive = c.from;
    (enemy.*c.change)();
    EXPECT_EQ(enemy.fireWallActive, c.to);
    EXPECT_EQ(TileState(tile), c.animation);
    EXPECT_EQ(Rate(tile, 1), c.rate01);
    EXPECT_EQ(Rate(tile, 2), c.rate02);
  }
}

TEST_F(EnemyFirewallTest, LoopSoundIsSharedAndStopsWhenTheWallsGoOut) {
  Build({"C05", "C06"}, 2);
  EnemyStatic& first = level_.Enemy(0);
  EnemyStatic& second = level_.Enemy(1);
  EXPECT_EQ(level_.Plays(kLoop).size(), 1u);
  EXPECT_TRUE(level_.LoopPlaying(kLoop));

  first.FireWallLowAnimation();
  // The first enemy alone clears the shared flag, though nothing was called on the second. The
  // flag falls at once, while the loop is checked only after a second of engine time.
  EXPECT_FALSE(level_.Logic().soundEnemyFirewallVerifier);
  level_.engine.RunFor(1);
  EXPECT_FALSE(level_.LoopPlaying(kLoop));

  first.FireWallStartAnimation();
  EXPECT_TRUE(level_.LoopPlaying(kLoop));
  second.FireWallEndAnimation();
  level_.engine.RunFor(1);
  EXPECT_FALSE(level_.LoopPlaying(kLoop));
}

TEST_F(EnemyFirewallTest, TilesStrikeWhateverTheirLookUntilTheOwnerIsStunnedOrDefeated) {
  struct Case {
    const char* what;
    GameStates state;
    int32_t fireWallActive;
    int32_t stage;
    bool alive;
    const char* heroOn;
    bool struck;
  };
  // Looks 2 and 3 still strike while the stage is 0 and the enemy lives. The early row puts the
  // hero on C06 to show that the second tile strikes as well.
  const Case cases[] = {
      {"early", GameStates::OnEnemyEarlyState, 1, 0, true, "C06", true},
      {"late", GameStates::OnEnemyState, 1, 0, true, "C05", true},
      {"looking low", GameStates::OnEnemyEarlyState, 2, 0, true, "C05", true},
      {"looking removed", GameStates::OnEnemyState, 3, 0, true, "C05", true},
      {"stunned", GameStates::OnEnemyEarlyState, 2, 1, true, "C05", false},
      {"defeated", GameStates::OnEnemyEarlyState, 3, 0, false, "C05", false},
      {"off the tiles", GameStates::OnEnemyEarlyState, 1, 0, true, "C04", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnemyTestScene level;
    level.tiles = {"C05", "C06"};
    level.enemies = {{.kind = EnemyTypes::enemyStatic_FireWall, .cell = "B05"}};
    level.Build();
    EnemyStatic& enemy = level.Enemy(0);
    // Written after Build, because the set-up in the first frame gives fireWallActive the value 1.
    enemy.fireWallActive = c.fireWallActive;
    enemy.enemyIsStunnedStage = c.stage;
    enemy.enemyIsAlive = c.alive;
    level.Logic().gameState = c.state;
    level.HeroMoves("C04", c.heroOn);
    enemy.EnemyFirewallVSHeroVerification();
    EXPECT_EQ(level.TheHero().heroIsAlive, !c.struck);
    if (c.struck) {
      EXPECT_EQ(level.Logic().gameState, c.state == GameStates::OnEnemyEarlyState
                                             ? GameStates::OnGameOverStateAlt2
                                             : GameStates::OnGameOverState);
    }
    // The fire wall enemy itself shows no attack.
    EXPECT_EQ(EnemyTestScene::StateOf(enemy.animator), "EnemyStatic_Firewall_Idle_Side");
  }
}

}  // namespace
}  // namespace skarnwell
