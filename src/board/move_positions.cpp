#include "board/move_positions.h"

#include "turn/game_logic.h"

namespace skarnwell {

void MovePositions::Awake() {}

void MovePositions::Update() {}

platform::SceneObject* MovePositions::AssignMovePosition(MovePositionsList /*position*/) {
  return nullptr;
}

void MovePositions::UpdateMovePositionsButtonsActivation(bool /*activationVerifier*/) {}

void MovePositions::changeLevelMovePositionsSortingLayer(bool /*layerUpVerifier*/) {}

void MovePositions::movePositionsButtonsSortingVerifier() {}

void MovePositions::SetGoalPositionSprite(platform::SceneObject* /*movePoint*/) {}

void MovePositions::SetTreasurePositionSprite(platform::SceneObject* /*movePoint*/) {}

void MovePositions::UpdateHeroAndEnemiesPositions() {}

void MovePositions::UpdateConnectionPoints() {}

}  // namespace skarnwell
