#pragma once

#include "platform/behaviour.h"
#include "rules/move_positions_list.h"

namespace platform {
class SceneObject;
}

namespace skarnwell {

class MovePositions;

// One fire wall tile (a child of "Firewalls"). It only stands on its cell: the fire wall enemy
// collects the active tiles, lights, lowers and removes them, and strikes through them.
// Children 1 and 2 carry the tile's two particle emitters.
class Firewalls : public platform::Behaviour {
 public:
  platform::SceneObject* fireWallObject = nullptr;
  platform::SceneObject* fireWallMovePoint = nullptr;  // its cell
  MovePositionsList fireWallPosition = MovePositionsList::MovePointDefault;
  MovePositions* movePositions = nullptr;

  // Scene start: PositionFirewall().
  void Start() override;

  // Moves the tile exactly onto its cell: the fire wall enemy compares positions with it. Also
  // used by the level-authoring placement.
  void PositionFirewall();
};

}  // namespace skarnwell
