#pragma once

#include "platform/behaviour.h"

namespace skarnwell {

class EnemyMoving;
class MovePoint;

// Turns the turn engine's decision for a mover (go on, turn back, stay) into its target cell, and
// answers whether the mover faces a hero stepping onto it.
class EnemyMovingDirections : public platform::Behaviour {
 public:
  EnemyMoving* enemyMovingObject = nullptr;

  void Start() override;

  // Late stage: a living mover that is not held, stunned or stuck chooses its step.
  void EnemyInitialActions();
  // Goes on in its facing, or turns back when limited.
  void EnemyGetAvailableDirections(const MovePoint& positions);
  // Whether the mover faces the hero's departure point (and attacks unless he comes through a
  // portal).
  bool EnemyFacingHeroVerification(bool portalVerifier);
};

}  // namespace skarnwell
