/*
 * Turns a level description into the Level that the turn rules and the solver read. MakeLevel
 * copies the plain numbers, fills the board, the enemies, the sources and the firewall mask, links
 * the portals and builds the start State last. Board positions pass through CellOf on the way, so
 * a position that is no cell ends up as kNoCell. The description must be valid beforehand, since
 * its list sizes and cells serve directly as array indexes and shift counts.
 */
#include "rules/rules_level.h"

namespace skarnwell::rules {

namespace {

// MovePointC05 has value 24 and becomes cell 23; MovePointDefault becomes kNoCell.
Cell CellOf(MovePositionsList position) {
  return IsCell(position) ? static_cast<Cell>(CellIndex(position)) : kNoCell;
}

void Link(BoardCell& cell, Direction direction, Cell neighbour, LevelConnection connection) {
  const auto side = static_cast<int>(direction);
  cell.neighbour[side] = neighbour;
  cell.connected[side] = connection.present;
  cell.obstacleConnection[side] = connection.obstacle;
}

// Edges need no special case, because MovePositionAt answers MovePointDefault off the board: for
// A00 the row above is -1, so up becomes kNoCell, while right becomes cell 1 and down cell 9.
void FillBoard(const LevelDescription& description, Level& level) {
  for (int index = 0; index < kMaxCells; ++index) {
    const auto position = static_cast<MovePositionsList>(index + 1);
    const int row = RowOf(position);
    const int column = ColumnOf(position);
    BoardCell& cell = level.board[index];
    cell.active = description.cells[index].active;
    cell.obstacle = description.cells[index].obstacle;
    Link(cell, Direction::up, CellOf(MovePositionAt(row - 1, column)),
         description.ConnectionUp(position));
    Link(cell, Direction::down, CellOf(MovePositionAt(row + 1, column)),
         description.ConnectionDown(position));
    Link(cell, Direction::left, CellOf(MovePositionAt(row, column - 1)),
         description.ConnectionLeft(position));
    Link(cell, Direction::right, CellOf(MovePositionAt(row, column + 1)),
         description.ConnectionRight(position));
  }
}

State StartState(const LevelDescription& description) {
  State start;
  start.hero.cell = CellOf(description.startHeroPosition);
  start.hero.facing = FromHeroFacing(description.heroFacingDirection);
  start.hero.sideFacing = start.hero.facing;
  start.hero.energy = static_cast<int8_t>(description.heroSpecialSkillsEnergyPoints);
  start.enemyCount = static_cast<uint8_t>(description.enemies.size());
  // Slot i must describe the same enemy as slot i of level.enemies, because the movers' step reads
  // both arrays with one index.
  for (std::size_t i = 0; i < description.enemies.size(); ++i) {
    const LevelEnemy& enemy = description.enemies[i];
    start.enemies[i].cell = CellOf(enemy.startEnemyPosition);
    start.enemies[i].facing = FromEnemyFacing(enemy.enemyFacingDirection);
  }
  return start;
}

// Each end leads to the first other end with its id, in file order; a valid file pairs them all.
void LinkPortals(const LevelDescription& description, Level& level) {
  for (const LevelPortal& end : description.portals) {
    for (const LevelPortal& other : description.portals) {
      // Ends are told apart by address, so none becomes its own twin. An end without a partner
      // keeps kNoCell.
      if (&other == &end || other.portalID != end.portalID) continue;
      level.portalTwin[CellOf(end.portalPosition)] = CellOf(other.portalPosition);
      break;
    }
  }
}

}  // namespace

uint8_t SkillsLearnedBefore(int32_t levelNumber) {
  uint8_t learned = 0;
  // A skill counts only above its teaching level: level 5 gives 0, level 6 gives 1, level 16 gives
  // 2, and level 41 onwards gives 4.
  for (int32_t teaching : {5, 15, 30, 40}) learned += levelNumber > teaching ? 1 : 0;
  return learned;
}

Level MakeLevel(const LevelDescription& description) {
  Level level;
  level.learnedSkills = SkillsLearnedBefore(description.levelNumber);
  // Slot 0 stands for no skill and costs nothing, so a skill's own value indexes its cost.
  level.skillCost = {0, static_cast<int8_t>(description.skill01EnergyPointsCost),
                     static_cast<int8_t>(description.skill02EnergyPointsCost),
                     static_cast<int8_t>(description.skill03EnergyPointsCost),
                     static_cast<int8_t>(description.skill04EnergyPointsCost)};
  level.levelNumber = description.levelNumber;
  level.enemiesDefeatedGoal = description.enemiesDefeatedGoal;
  level.goal = CellOf(description.goalPosition);
  level.treasure = CellOf(description.treasurePosition);
  FillBoard(description, level);
  level.enemyCount = static_cast<uint8_t>(description.enemies.size());
  for (std::size_t i = 0; i < description.enemies.size(); ++i) {
    const LevelEnemy& enemy = description.enemies[i];
    EnemyKind& kind = level.enemies[i];
    kind = {enemy.enemyType, enemy.enemyEnergyPoint};
    // One moving enemy is enough to set this for good; while it is false, MoversStep returns at
    // once.
    level.hasMovers = level.hasMovers || IsMoving(enemy.enemyType);
    // The direction is optional and is dereferenced only after this test. Other kinds keep shoots
    // false even when a direction is given.
    if (IsMovingShooter(enemy.enemyType) && enemy.shoots) {
      kind.shoots = true;
      kind.shooting = FromEnemyFacing(*enemy.shoots);
    }
  }
  level.sourceCount = static_cast<uint8_t>(description.energySources.size());
  for (std::size_t i = 0; i < description.energySources.size(); ++i) {
    level.sources[i] = CellOf(description.energySources[i].position);
  }
  for (const LevelPlacement& tile : description.firewalls) {
    // The one must be 64 bits wide, as cells run up to 44.
    level.firewallTiles |= uint64_t{1} << CellOf(tile.position);
  }
  LinkPortals(description, level);
  level.start = StartState(description);
  return level;
}

}  // namespace skarnwell::rules
