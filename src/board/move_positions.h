#pragma once

#include "platform/behaviour.h"
#include "rules/move_positions_list.h"

namespace platform {
class SceneObject;
}

namespace skarnwell {

class EnemyBase;
class GameLogic;

// The board ("MovingPositions"): files the cells into GameLogic's row and column lists at
// creation, resolves position values to cells, and raises the cell input canvases while a cell
// can be chosen.
class MovePositions : public platform::Behaviour {
 public:
  GameLogic* gameLogic = nullptr;
  // The cell input canvases are raised.
  bool onHoldStatesVerifier = false;

  // Creation: finds GameLogic and files every child cell (AssignMovePointToRowAndColumn).
  void Awake() override;
  // Each frame: movePositionsButtonsSortingVerifier().
  void Update() override;

  // The cell of a position value; MovePointDefault logs "NO POSITION ASSIGNED" and gives
  // "MovePointA01".
  platform::SceneObject* AssignMovePosition(MovePositionsList position);
  // Activates or deactivates the input button of every level cell.
  void UpdateMovePositionsButtonsActivation(bool activationVerifier);
  // Sets the drawing order of every level cell's input canvas: 2 raised, 0 lowered.
  void changeLevelMovePositionsSortingLayer(bool layerUpVerifier);
  // Raises the canvases on entering a hold state and lowers them on leaving it, once per change.
  void movePositionsButtonsSortingVerifier();
  // Moves "Goal" onto the cell, 0.14 lower.
  void SetGoalPositionSprite(platform::SceneObject* movePoint);
  // Moves "TreasureChest" beside the cell (x + 0.4, y - 0.2) and tells the chest its cell.
  void SetTreasurePositionSprite(platform::SceneObject* movePoint);
  // Level authoring: places the hero, the enemies, the fire wall tiles, the energy sources, the
  // goal and the chest on their cells.
  void UpdateHeroAndEnemiesPositions();
  // Level authoring: makes the drawn connections match the level's active cells.
  void UpdateConnectionPoints();

 private:
  // Authoring: an enemy's editor set-up and its placement on its start cell.
  void PlaceEnemy(EnemyBase& enemy);
};

}  // namespace skarnwell
