#pragma once

#include <array>
#include <cstdint>

#include "rules/rules_level.h"
#include "rules/state.h"

namespace skarnwell::rules {

// A set of cells, a bit per Cell.
using CellSet = uint64_t;

inline bool Holds(CellSet cells, Cell cell) {
  return cell != kNoCell && ((cells >> cell) & 1u);
}

// What the coming enemy phase will do, for the board to show: per enemy the cells where it would
// defeat a hero who ended his turn there (the cells it strikes, burns, shoots along or walks into),
// and which of the orders on offer end in a defeat.
struct ThreatMarks {
  std::array<CellSet, kMaxCells> byEnemy{};  // in file order
  CellSet all = 0;                           // every enemy's cells
  CellSet deadlySteps = 0;                   // cells of plain steps on offer that lose the level
  // By HeroSpecialSkillsList value: targets of that skill on offer that lose the level.
  std::array<CellSet, 5> deadlyTargets{};
};

// Asks Step, cell by cell, what the enemies would do to a hero standing there after his turn. A
// cell two enemies threaten is marked for both: while one enemy's cells are worked out, the
// others' strikes that cannot change how anyone moves are held back (static kinds are stunned, a
// moving shooter keeps its fire). Only another mover that walks into the same cell first hides
// a later strike there.
ThreatMarks ThreatMarksOf(const Level& level, const State& state);

}  // namespace skarnwell::rules
