#pragma once

#include "rules/move_positions_list.h"
#include "rules/state.h"

namespace skarnwell::rules {

// Row and column of a cell, row 0 at the top.
constexpr int CellRow(Cell cell) {
  return cell / kBoardColumns;
}
constexpr int CellColumn(Cell cell) {
  return cell % kBoardColumns;
}

// The first living enemy on the cell, in registration order; -1 for none.
inline int EnemyOn(const State& state, Cell cell) {
  for (int i = 0; i < state.enemyCount; ++i) {
    if (state.enemies[i].alive && state.enemies[i].cell == cell) return i;
  }
  return -1;
}

}  // namespace skarnwell::rules
