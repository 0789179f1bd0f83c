#pragma once

#include "platform/behaviour.h"

namespace platform {
class SceneObject;
}

namespace skarnwell {

class GameLogic;

// One board cell ("MovePointA00" ... "MovePointE08", children of "MovingPositions"). The links are
// level data; the enemy and stun fields change during play.
// Children: 0 -> 1 is the input canvas, 0 -> 1 -> 0 the input button (UIGeneralPedestalButton);
// 1 is the idle cursor sprite, 1 -> 0 the active cursor sprite, each with an animation player.
class MovePoint : public platform::Behaviour {
 public:
  // Adjacent cells, empty at the board's edge. Up is towards row A, right towards column 08.
  platform::SceneObject* positionUp = nullptr;
  platform::SceneObject* positionDown = nullptr;
  platform::SceneObject* positionLeft = nullptr;
  platform::SceneObject* positionRight = nullptr;
  // The drawn connections to those neighbours; a plain step needs neighbour and connection active.
  platform::SceneObject* connectionUp = nullptr;
  platform::SceneObject* connectionDown = nullptr;
  platform::SceneObject* connectionLeft = nullptr;
  platform::SceneObject* connectionRight = nullptr;
  // Cells two steps away (two-step skill pattern).
  platform::SceneObject* extraPositionUp = nullptr;
  platform::SceneObject* extraPositionDown = nullptr;
  platform::SceneObject* extraPositionLeft = nullptr;
  platform::SceneObject* extraPositionRight = nullptr;
  // Diagonal neighbours (square skill pattern).
  platform::SceneObject* cornerPositionUpLeft = nullptr;
  platform::SceneObject* cornerPositionUpRight = nullptr;
  platform::SceneObject* cornerPositionDownLeft = nullptr;
  platform::SceneObject* cornerPositionDownRight = nullptr;
  // Camera focus (world x, y) while the hero stands here.
  float cameraXPosition = 0;
  float cameraYPosition = 0;
  // The living enemy standing here between enemy phases, or empty.
  platform::SceneObject* enemyAtPosition = nullptr;
  // A stun spark lies on this cell.
  bool isPositionStun = false;

  // Scene start: AddLevelPosition().
  void Start() override;

  // Appends this cell to GameLogic.levelPositions if it is active in the hierarchy.
  void AddLevelPosition();
  // Files this cell into one row list and one column list of `gameLogic` by its name.
  // MovePositions hands in its GameLogic so that each of the 45 cells need not look it up.
  void AssignMovePointToRowAndColumn(GameLogic* gameLogic);
};

}  // namespace skarnwell
