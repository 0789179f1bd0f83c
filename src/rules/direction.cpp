/*
 * Converts between the kernel's Direction and the facings of heroes and enemies: hero facings are
 * cast, enemy facings go through two tables that undo each other.
 */
#include "rules/direction.h"

namespace skarnwell::rules {

namespace {

// The hero's facings are numbered as the kernel's directions; the enemies' are not.
constexpr std::array<Direction, 4> kByEnemyFacing{Direction::left, Direction::right, Direction::up,
                                                  Direction::down};
// Indexed by Direction: up is 0 but facingUp is 2, and kByEnemyFacing[2] leads back to up.
constexpr std::array<EnemyFacingDirections, 4> kEnemyFacingOf{
    EnemyFacingDirections::facingUp, EnemyFacingDirections::facingDown,
    EnemyFacingDirections::facingLeft, EnemyFacingDirections::facingRight};

static_assert(static_cast<int>(HeroFacingDirections::facingUp) == static_cast<int>(Direction::up) &&
              static_cast<int>(HeroFacingDirections::facingRight) ==
                  static_cast<int>(Direction::right));

}  // namespace

Direction FromHeroFacing(HeroFacingDirections facing) {
  // The mask keeps the result among the four directions, so a value of 4 wraps to up.
  return static_cast<Direction>(static_cast<int>(facing) & 3);
}

Direction FromEnemyFacing(EnemyFacingDirections facing) {
  return kByEnemyFacing[static_cast<std::size_t>(facing) & 3];
}

HeroFacingDirections ToHeroFacing(Direction direction) {
  return static_cast<HeroFacingDirections>(direction);
}

EnemyFacingDirections ToEnemyFacing(Direction direction) {
  return kEnemyFacingOf[static_cast<std::size_t>(direction)];
}

}  // namespace skarnwell::rules
