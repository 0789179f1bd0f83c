#include "rules/direction.h"

namespace skarnwell::rules {

Direction FromHeroFacing(HeroFacingDirections facing) {
  switch (facing) {
    case HeroFacingDirections::facingUp:
      return Direction::up;
    case HeroFacingDirections::facingDown:
      return Direction::down;
    case HeroFacingDirections::facingLeft:
      return Direction::left;
    case HeroFacingDirections::facingRight:
      break;
  }
  return Direction::right;
}

Direction FromEnemyFacing(EnemyFacingDirections facing) {
  switch (facing) {
    case EnemyFacingDirections::facingUp:
      return Direction::up;
    case EnemyFacingDirections::facingDown:
      return Direction::down;
    case EnemyFacingDirections::facingRight:
      return Direction::right;
    case EnemyFacingDirections::facingLeft:
      break;
  }
  return Direction::left;
}

HeroFacingDirections ToHeroFacing(Direction direction) {
  switch (direction) {
    case Direction::up:
      return HeroFacingDirections::facingUp;
    case Direction::down:
      return HeroFacingDirections::facingDown;
    case Direction::left:
      return HeroFacingDirections::facingLeft;
    case Direction::right:
      break;
  }
  return HeroFacingDirections::facingRight;
}

EnemyFacingDirections ToEnemyFacing(Direction direction) {
  switch (direction) {
    case Direction::up:
      return EnemyFacingDirections::facingUp;
    case Direction::down:
      return EnemyFacingDirections::facingDown;
    case Direction::left:
      return EnemyFacingDirections::facingLeft;
    case Direction::right:
      break;
  }
  return EnemyFacingDirections::facingRight;
}

}  // namespace skarnwell::rules
