#pragma once

#include <array>
#include <cstdint>

#include "rules/direction.h"
#include "rules/enemy_types.h"
#include "rules/level_file.h"
#include "rules/state.h"

namespace skarnwell::rules {

// One cell of the board as the turn reads it.
struct BoardCell {
  bool active = false;    // part of the level
  bool obstacle = false;  // jumpers cannot land on it and it stops shots
  // By Direction: the adjacent cell (kNoCell off the board) and the connection to it.
  std::array<Cell, 4> neighbour{kNoCell, kNoCell, kNoCell, kNoCell};
  std::array<bool, 4> connected{};
  std::array<bool, 4> obstacleConnection{};

  Cell Neighbour(Direction direction) const { return neighbour[static_cast<int>(direction)]; }
  // A hero or walker step: the neighbour is in the level and a connection joins them.
  Cell StepTowards(Direction direction) const {
    return connected[static_cast<int>(direction)] ? Neighbour(direction) : kNoCell;
  }
};

struct EnemyKind {
  EnemyTypes type = EnemyTypes::enemyStatic;
  bool carriesEnergy = false;  // the hero gains an energy point by defeating it
  // A moving shooter's fixed line of fire; `shoots` false for `shoots None` and for every other
  // kind (a static shooter fires where it faces).
  bool shoots = false;
  Direction shooting = Direction::left;
};

// What never changes while a level is played: the board and what stands on it at the start.
struct Level {
  int32_t levelNumber = 0;
  int32_t enemiesDefeatedGoal = 0;
  Cell goal = kNoCell;
  Cell treasure = kNoCell;
  std::array<BoardCell, kMaxCells> board{};
  std::array<EnemyKind, kMaxCells> enemies{};  // in file order, as the game registers them
  uint8_t enemyCount = 0;
  bool hasMovers = false;                 // some enemy is a walker, a jumper or a moving shooter
  std::array<Cell, kMaxCells> sources{};  // energy source cells, in file order
  uint8_t sourceCount = 0;
  uint64_t firewallTiles = 0;  // bit per cell
  // By cell: the other end of the portal standing there, kNoCell where there is none.
  std::array<Cell, kMaxCells> portalTwin = [] {
    std::array<Cell, kMaxCells> none;
    none.fill(kNoCell);
    return none;
  }();
  State start;
  // By HeroSpecialSkillsList value: the energy each skill costs.
  std::array<int8_t, 5> skillCost{0, 1, 1, 1, 2};
  // The skills are learned in order, so the first `learnedSkills` of them are offered.
  uint8_t learnedSkills = 0;

  bool Learned(HeroSpecialSkillsList skill) const {
    return skill != HeroSpecialSkillsList::none && static_cast<int>(skill) <= learnedSkills;
  }
  const BoardCell& At(Cell cell) const { return board[cell]; }
  bool Burns(Cell cell) const { return (firewallTiles >> cell) & 1u; }
};

// How many skills a player has on reaching the level: one for each of levels 5, 15, 30 and 40
// already finished.
uint8_t SkillsLearnedBefore(int32_t levelNumber);

// The level a valid description plays (ParseLevelFile without errors), with the skills a player
// has on reaching it.
Level MakeLevel(const LevelDescription& description);

}  // namespace skarnwell::rules
