#include "enemies/enemy_moving_directions.h"

#include "board/move_point.h"
#include "enemies/enemy_moving.h"
#include "enemies/enemy_proyectile.h"
#include "hero/hero.h"
#include "platform/scene_object.h"

namespace skarnwell {

using Facing = EnemyFacingDirections;

void EnemyMovingDirections::Start() {
  if (enemyMovingObject == nullptr) enemyMovingObject = Owner().GetComponent<EnemyMoving>();
}

void EnemyMovingDirections::EnemyInitialActions() {
  if (enemyMovingObject == nullptr) return;
  EnemyMoving& enemy = *enemyMovingObject;
  MovePoint* positions = enemy.EnemyGetAvailablePositions();
  if (positions == nullptr || !enemy.enemyIsAlive || enemy.enemyStationed ||
      enemy.enemyIsStunnedStage != 0 || enemy.enemyIsStucked) {
    return;
  }
  EnemyGetAvailableDirections(*positions);
}

void EnemyMovingDirections::EnemyGetAvailableDirections(const MovePoint& positions) {
  EnemyMoving& enemy = *enemyMovingObject;
  // A limited mover turns back on its own axis; it never changes axis.
  if (enemy.enemyIsLimited) enemy.enemyFacingDirection = OppositeFacing(enemy.enemyFacingDirection);
  const Facing facing = enemy.enemyFacingDirection;
  switch (facing) {
    case Facing::facingLeft:
      enemy.moveLeftAvailable = true;
      enemy.positionLeft = positions.positionLeft;
      break;
    case Facing::facingRight:
      enemy.moveRightAvailable = true;
      enemy.positionRight = positions.positionRight;
      break;
    case Facing::facingUp:
      enemy.moveUpAvailable = true;
      enemy.positionUp = positions.positionUp;
      break;
    case Facing::facingDown:
      enemy.moveDownAvailable = true;
      enemy.positionDown = positions.positionDown;
      break;
  }
}

bool EnemyMovingDirections::EnemyFacingHeroVerification(bool portalVerifier) {
  if (enemyMovingObject == nullptr) return false;
  EnemyMoving& enemy = *enemyMovingObject;
  if (enemy.enemyIsStunnedStage > 0) return false;
  const Hero* hero = enemy.hero;
  if (hero == nullptr || hero->lastPosition == nullptr) return false;
  // A shooter defends the side it shoots at. One that never shoots has no such side, so it
  // defends the way it walks, like every other mover; otherwise it could be taken from anywhere.
  const Facing direction =
      enemy.enemyProyectileObject != nullptr
          ? enemy.enemyProyectileObject->ShootingDirection().value_or(enemy.enemyFacingDirection)
          : enemy.enemyFacingDirection;
  const platform::Vector3 h = hero->lastPosition->WorldPosition();
  const platform::Vector3 e = Owner().WorldPosition();
  if (!LooksTowards(direction, e, h)) return false;
  if (!portalVerifier) enemy.EnemyMeleeAttackStart("Attack01");
  return true;
}

}  // namespace skarnwell
