/*
 * Builds a scene with two firewall tiles and two board cells, runs one frame and checks where the
 * tiles end up. An active tile finds its cell and moves onto it at the scene start, while an
 * inactive one waits until PositionFirewall is called directly. Tiles and cells are created in the
 * same order, so a shared index pairs them.
 */
#include "board/firewalls.h"

#include <gtest/gtest.h>

#include "board/move_point.h"
#include "board/move_positions.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "turn/game_logic.h"

namespace skarnwell {
namespace {

using platform::SceneObject;

// Two cells off the origin, so a tile that is not moved is easy to tell from one that is.
class FirewallsTest : public ::testing::Test {
 protected:
  // Whether the second tile is active is settled while the scene is built, before the first frame
  // could start it.
  void Build(bool secondTileActive) {
    engine_.Scenes().AddScene("Level", [secondTileActive](platform::Scene& scene) {
      scene.CreateObject("GameLogic").AddComponent<GameLogic>();
      SceneObject& board = scene.CreateObject("MovingPositions");
      board.SetLocalPosition({-3, 1, 0});
      board.AddComponent<MovePositions>();
      SceneObject& b02 = board.CreateChild("MovePointB02");
      // Under the board at (-3, 1) this cell stands at world (-0.5, 0), and D07 below at (4, -2),
      // both away from the tiles' parent at (0.5, 0.5).
      b02.SetLocalPosition({2.5f, -1, 0});
      b02.AddComponent<MovePoint>();
      SceneObject& d07 = board.CreateChild("MovePointD07");
      d07.SetLocalPosition({7, -3, 0});
      d07.AddComponent<MovePoint>();
      SceneObject& firewalls = scene.CreateObject("Firewalls");
      firewalls.SetLocalPosition({0.5f, 0.5f, 0});
      SceneObject& first = firewalls.CreateChild("FirewallB02");
      first.AddComponent<Firewalls>().fireWallPosition = MovePositionsList::MovePointB02;
      SceneObject& second = firewalls.CreateChild("FirewallD07");
      second.AddComponent<Firewalls>().fireWallPosition = MovePositionsList::MovePointD07;
      second.SetActive(secondTileActive);
    });
    engine_.Scenes().LoadSceneNow("Level");
    engine_.RunFrames(1);
  }
  SceneObject& Object(const char* path) { return *engine_.ActiveScene().FindObject(path); }
  SceneObject& Tile(std::size_t index) { return *Object("Firewalls").Child(index); }

  platform::Engine engine_;
};

TEST_F(FirewallsTest, ActiveTileStandsExactlyOnItsCellFromTheSceneStart) {
  Build(true);
  for (std::size_t i = 0; i < 2; ++i) {
    SceneObject& tile = Tile(i);
    const auto& firewall = *tile.GetComponent<Firewalls>();
    SceneObject* cell = Object("MovingPositions").Child(i);
    EXPECT_EQ(firewall.fireWallObject, &tile);
    EXPECT_EQ(firewall.fireWallMovePoint, cell);
    EXPECT_EQ(firewall.movePositions, Object("MovingPositions").GetComponent<MovePositions>());
    // Exact equality works because these coordinates are halves and whole numbers, which floats
    // hold without rounding.
    EXPECT_EQ(tile.WorldPosition(), cell->WorldPosition());
  }
}

TEST_F(FirewallsTest, InactiveTileIsLeftWhereItIsUntilPlacedByHand) {
  Build(false);
  SceneObject& tile = Tile(1);
  auto& firewall = *tile.GetComponent<Firewalls>();
  EXPECT_EQ(firewall.fireWallMovePoint, nullptr);
  // The tile has no offset of its own, so its parent's position shows that nothing has moved it.
  EXPECT_EQ(tile.WorldPosition(), (platform::Vector3{0.5f, 0.5f, 0}));
  // Asked directly (as the level-authoring placement does), it places the tile all the same.
  firewall.PositionFirewall();
  SceneObject& cell = *Object("MovingPositions").Child(1);
  EXPECT_EQ(firewall.fireWallMovePoint, &cell);
  EXPECT_EQ(tile.WorldPosition(), cell.WorldPosition());
}

}  // namespace
}  // namespace skarnwell
