#include "board/firewalls.h"

#include "board/move_positions.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

namespace skarnwell {

void Firewalls::Start() {
  // Only tiles active at scene start get here, so the activity test is the engine's.
  PositionFirewall();
}

void Firewalls::PositionFirewall() {
  fireWallObject = &Owner();
  platform::SceneObject* board = GetEngine().FindObject("MovingPositions");
  movePositions = board != nullptr ? board->GetComponent<MovePositions>() : nullptr;
  if (movePositions == nullptr) return;
  fireWallMovePoint = movePositions->AssignMovePosition(fireWallPosition);
  if (fireWallMovePoint != nullptr) {
    fireWallObject->SetWorldPosition(fireWallMovePoint->WorldPosition());
  }
}

}  // namespace skarnwell
