#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/enemy_facing_directions.h"
#include "rules/enemy_types.h"
#include "rules/hero_facing_directions.h"
#include "rules/move_positions_list.h"

namespace skarnwell {

// Where something was written in a level file: line and column count from 1. Line 0 means the
// file as a whole.
struct LevelSpot {
  int line = 0;
  int col = 0;
};

struct LevelConnection {
  bool present = false;
  bool obstacle = false;  // isPointObstacle of the connection
};

struct LevelCell {
  bool active = false;    // part of the level ('o' or 'X'); '.' cells stay inactive
  bool obstacle = false;  // 'X': isPointObstacle
  LevelConnection right;  // to the cell in the next column
  LevelConnection down;   // to the cell in the next row
};

struct LevelEnemy {
  EnemyTypes enemyType = EnemyTypes::enemyStatic;
  MovePositionsList startEnemyPosition = MovePositionsList::MovePointDefault;
  EnemyFacingDirections enemyFacingDirection = EnemyFacingDirections::facingLeft;
  bool enemyEnergyPoint = false;
  // A moving shooter's fixed direction; empty means it never shoots ("shoots None").
  std::optional<EnemyFacingDirections> shoots;
  std::string objectName;  // the `name` given, else "Enemy01", "Enemy02" ... in file order
  bool nameGiven = false;
  LevelSpot where;  // the word `enemy`
  LevelSpot kindAt;
  LevelSpot cellAt;
};

// An energy source or a fire wall tile.
struct LevelPlacement {
  MovePositionsList position = MovePositionsList::MovePointDefault;
  LevelSpot where;  // the line's first word
  LevelSpot cellAt;
};

struct LevelPortal {
  int32_t portalID = 0;
  MovePositionsList portalPosition = MovePositionsList::MovePointDefault;
  LevelSpot where;
  LevelSpot cellAt;
};

// Everything one level file says, under the names the game's behaviours use for it.
struct LevelDescription {
  int32_t levelNumber = 0;
  int32_t enemiesDefeatedGoal = 0;
  MovePositionsList goalPosition = MovePositionsList::MovePointDefault;
  MovePositionsList treasurePosition = MovePositionsList::MovePointDefault;
  MovePositionsList startHeroPosition = MovePositionsList::MovePointDefault;
  HeroFacingDirections heroFacingDirection = HeroFacingDirections::facingRight;
  int32_t heroSpecialSkillsEnergyPoints = 0;
  // The game's own costs unless the file has a `costs` line.
  int32_t skill01EnergyPointsCost = 1;
  int32_t skill02EnergyPointsCost = 1;
  int32_t skill03EnergyPointsCost = 1;
  int32_t skill04EnergyPointsCost = 2;

  std::array<LevelCell, kBoardCells> cells{};  // by CellIndex
  std::vector<LevelEnemy> enemies;             // in file order
  std::vector<LevelPlacement> energySources;
  std::vector<LevelPortal> portals;
  std::vector<LevelPlacement> firewalls;

  // Where each header value was written (its value word: the cell of goal, treasure and hero).
  LevelSpot levelAt, defeatAt, goalAt, treasureAt, heroAt, energyAt, costsAt, boardAt;

  // `position` must be a cell (IsCell).
  const LevelCell& Cell(MovePositionsList position) const { return cells[CellIndex(position)]; }
  // The connection towards the neighbour in that direction; none past the board's edge.
  LevelConnection ConnectionUp(MovePositionsList position) const;
  LevelConnection ConnectionDown(MovePositionsList position) const;
  LevelConnection ConnectionLeft(MovePositionsList position) const;
  LevelConnection ConnectionRight(MovePositionsList position) const;
};

struct LevelError {
  int line = 0;  // 0: about the file as a whole
  int col = 0;
  std::string message;

  // "file:line:col: message", or "file: message" for line 0.
  std::string Describe(std::string_view fileName) const;
};

struct LevelFileResult {
  std::string fileName;
  LevelDescription description;
  std::vector<LevelError> errors;  // every fault of the file, by line and column

  bool Ok() const { return errors.empty(); }
};

// Reads the format of docs/levels.md. Never stops at the first fault; any text is safe to pass.
LevelFileResult ParseLevelFile(std::string_view text, std::string_view fileName);

// Reads the file at `path` (named so in messages) and parses it. A file that cannot be read gives
// one line-0 error "cannot read: <reason>".
LevelFileResult LoadLevelFile(const std::string& path);

// Every fault that keeps the level from being played, in line order: empty when it can be.
std::vector<LevelError> PlayableFaults(const LevelFileResult& result);

}  // namespace skarnwell
