#include "rules/line_of_fire.h"

#include "rules/enemy_lookup.h"

namespace skarnwell::rules {

namespace {

bool OnShootingSide(Cell shooter, Cell hero, Direction direction) {
  switch (direction) {
    case Direction::left:
      return CellRow(hero) == CellRow(shooter) && CellColumn(hero) < CellColumn(shooter);
    case Direction::right:
      return CellRow(hero) == CellRow(shooter) && CellColumn(hero) > CellColumn(shooter);
    case Direction::up:
      return CellColumn(hero) == CellColumn(shooter) && CellRow(hero) < CellRow(shooter);
    case Direction::down:
      return CellColumn(hero) == CellColumn(shooter) && CellRow(hero) > CellRow(shooter);
  }
  return false;
}

// A cell of the path stops the shot when it is an obstacle, holds a living enemy (other than the
// shooter) or its connection onwards is an obstacle. A missing connection does not: the shot
// flies over gaps and cells outside the level.
bool StopsShot(const Level& level, const State& state, Cell cell, Cell shooter,
               Direction direction) {
  const BoardCell& board = level.At(cell);
  if (board.obstacle) return true;
  if (cell != shooter && EnemyOn(state, cell) >= 0) return true;
  const auto side = static_cast<int>(direction);
  return board.connected[side] && board.obstacleConnection[side];
}

}  // namespace

std::optional<Direction> ShootingDirection(const Level& level, const State& state, int enemy) {
  const EnemyKind& kind = level.enemies[enemy];
  if (!IsShooter(kind.type)) return std::nullopt;
  if (IsStatic(kind.type)) return state.enemies[enemy].facing;
  if (!kind.shoots) return std::nullopt;
  return kind.shooting;
}

bool HasHeroInLine(const Level& level, const State& state, int enemy) {
  const EnemyState& shooter = state.enemies[enemy];
  if (!shooter.alive || shooter.stun > 0 || !state.hero.alive) return false;
  const std::optional<Direction> direction = ShootingDirection(level, state, enemy);
  if (!direction || !OnShootingSide(shooter.cell, state.hero.cell, *direction)) return false;
  for (Cell cell = shooter.cell; cell != state.hero.cell;
       cell = level.At(cell).Neighbour(*direction)) {
    if (StopsShot(level, state, cell, shooter.cell, *direction)) return false;
  }
  return true;
}

bool AnyShooterHasHeroInLine(const Level& level, const State& state) {
  for (int i = 0; i < state.enemyCount; ++i) {
    if (HasHeroInLine(level, state, i)) return true;
  }
  return false;
}

}  // namespace skarnwell::rules
