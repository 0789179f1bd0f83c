#include "enemies/enemy_moving_directions.h"

#include <optional>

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
  Facing facing = enemy.enemyFacingDirection;
  if (enemy.enemyIsLimited) {
    switch (facing) {
      case Facing::facingLeft:
        facing = Facing::facingRight;
        break;
      case Facing::facingRight:
        facing = Facing::facingLeft;
        break;
      case Facing::facingUp:
        facing = Facing::facingDown;
        break;
      case Facing::facingDown:
        facing = Facing::facingUp;
        break;
    }
    enemy.enemyFacingDirection = facing;
  }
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
  std::optional<Facing> direction = enemy.enemyFacingDirection;
  if (enemy.enemyProyectileObject != nullptr) {
    if (auto shooting = enemy.enemyProyectileObject->ShootingDirection()) direction = shooting;
  }
  const platform::Vector3 h = hero->lastPosition->WorldPosition();
  const platform::Vector3 e = Owner().WorldPosition();
  const bool facing = (h.x > e.x && direction == Facing::facingRight) ||
                      (h.x < e.x && direction == Facing::facingLeft) ||
                      (h.y > e.y && direction == Facing::facingUp) ||
                      (h.y < e.y && direction == Facing::facingDown);
  if (!facing) return false;
  if (!portalVerifier) enemy.EnemyMeleeAttackStart("Attack01");
  return true;
}

}  // namespace skarnwell
