#include "board/move_point.h"

#include "turn/game_logic.h"

namespace skarnwell {

void MovePoint::Start() {}

void MovePoint::AddLevelPosition() {}

void MovePoint::AssignMovePointToRowAndColumn(GameLogic* /*gameLogic*/) {}

}  // namespace skarnwell
