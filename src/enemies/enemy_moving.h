#pragma once

#include "enemies/enemy_base.h"
#include "platform/math.h"
#include "platform/sequence.h"

namespace platform {
class SceneObject;
}

namespace skarnwell {

class EnemyProyectile;
class GameLogic;
class Hero;
class MovePoint;

// Walkers, jumpers and moving shooters: one cell per enemy phase along their row or column. The
// turn engine decides who turns back or stays; this records the turn, finds the clashes
// (bumps), glides every mover at once and reports the end of its movement.
class EnemyMoving : public EnemyBase {
 public:
  // The enemy's own object, taken when it starts a step.
  platform::SceneObject* lastPosition = nullptr;
  // The direction chosen for this phase (at most one is true).
  bool moveRightAvailable = false;
  bool moveLeftAvailable = false;
  bool moveUpAvailable = false;
  bool moveDownAvailable = false;
  // True while the mover has not finished its movement of the phase.
  bool enemyBumpedVerifier = true;
  platform::SceneObject* positionRight = nullptr;
  platform::SceneObject* positionLeft = nullptr;
  platform::SceneObject* positionUp = nullptr;
  platform::SceneObject* positionDown = nullptr;
  MovePoint* currentAvailablePositions = nullptr;
  EnemyProyectile* enemyProyectileObject = nullptr;
  bool heroIsDefeated = false;
  GameLogic* gameLogic = nullptr;
  Hero* hero = nullptr;

  // Scene start: finds GameLogic and the hero, then EnemySetUp().
  void Start() override;

  // Base set-up, flags, registration (1), flip, energy point, idle look, first history entry.
  void EnemySetUp();
  void EnemyMovingSetUpProperties();
  // Clears the chosen direction; the MovePoint of the cell it stands on.
  MovePoint* EnemyGetAvailablePositions();

  // Late stage, in registration order: flip, then record the turn and set the target.
  void EnemyStartMoveActions();
  void EnemyMovingActions(platform::SceneObject* position);
  // After the last mover recorded: the bump check of every mover, which starts the moves.
  void EnemyActionsAfterEnemyPositionsUpdate();
  // One move (or a glide of length zero for a held mover), ending in its report.
  platform::Sequence EnemyMoveToPointAnimation(platform::SceneObject* objectToMove,
                                               platform::Vector3 a, platform::Vector3 b,
                                               float speed, bool enemyBumped);
  // The hero alive, this mover alive and heading onto the hero's destination.
  bool EnemyAttackVerifier() const;
  // Sets heroIsDefeated when the finished move lands on the hero.
  void EnemyVSHeroVerification();
  // One movement sound per enemy phase, however many movers.
  void EnemyPlayMovementSound();

  // Bumping.
  // Files this mover's target as a bump cell when another living mover shares it; the last
  // mover starts every move.
  void EnemyBumpPositionsVerifier();
  void EnemyBumpedDesignator();
  // Walks back from the clash to the cell it came from, pushing back a mover that entered it.
  platform::Sequence EnemyMoveToPointAfterBeingBumped(platform::SceneObject* objectToMove,
                                                      float speed, bool bumpedByBumpedEnemy);
  // Faces the way from the cell being left to the cell returned to.
  void EnemyFacingDirectionAfterBumped(const platform::SceneObject* position01,
                                       const platform::SceneObject* position02);

  // The living, not stationed mover has finished moving; the last report ends the phase.
  void EnemyReportMoved();

 private:
  // The moving enemies of the registry, in registration order.
  template <class F>
  void ForEachMover(F&& action) const;
  bool IsLastMover() const;
};

}  // namespace skarnwell
