#pragma once

#include <cstdint>

#include "platform/behaviour.h"
#include "platform/sequence.h"
#include "rules/move_positions_list.h"

namespace platform {
class SceneObject;
}

namespace skarnwell {

class Hero;
class MovePositions;

// One portal (a child of "Portals"). The two portals of a pair share portalID; a hero whose move
// ends on one is carried to the other, fights what stands there, and his turn ends.
class Portal : public platform::Behaviour {
 public:
  platform::SceneObject* portal = nullptr;
  platform::SceneObject* portalMovePoint = nullptr;  // its cell
  int32_t portalID = 0;
  MovePositionsList portalPosition = MovePositionsList::MovePointDefault;
  MovePositions* movePositions = nullptr;
  Hero* hero = nullptr;

  // Scene start: finds the hero, then PositionPortal().
  void Start() override;
  // Moves the portal exactly onto its cell. Also used by the level-authoring placement.
  void PositionPortal();
  // The hero's move ended on this portal: the jump to the partner, the arrival fight, the end of
  // the turn.
  platform::Sequence PositionPortalUseVerifier();

  // The other portal of the pair among the children of "Portals", or nullptr.
  Portal* Partner() const;
};

}  // namespace skarnwell
