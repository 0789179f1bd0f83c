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
// The cell at row and column; kNoCell off the board.
constexpr Cell CellAt(int row, int column) {
  if (row < 0 || row >= kBoardRows || column < 0 || column >= kBoardColumns) return kNoCell;
  return static_cast<Cell>(row * kBoardColumns + column);
}

// The first living enemy on the cell, in registration order; -1 for none.
inline int EnemyOn(const State& state, Cell cell) {
  for (int i = 0; i < state.enemyCount; ++i) {
    if (state.enemies[i].alive && state.enemies[i].cell == cell) return i;
  }
  return -1;
}

}  // namespace skarnwell::rules
