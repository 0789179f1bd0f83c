#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace skarnwell {

inline constexpr int kBoardRows = 5;     // A (top) to E
inline constexpr int kBoardColumns = 9;  // 00 (left) to 08
inline constexpr int kBoardCells = kBoardRows * kBoardColumns;

// A board cell, or none. Value = 1 + 9 * row + column; each value's name is the scene object name
// of its cell.
enum class MovePositionsList : int32_t {
  MovePointDefault = 0,
  MovePointA00,
  MovePointA01,
  MovePointA02,
  MovePointA03,
  MovePointA04,
  MovePointA05,
  MovePointA06,
  MovePointA07,
  MovePointA08,
  MovePointB00,
  MovePointB01,
  MovePointB02,
  MovePointB03,
  MovePointB04,
  MovePointB05,
  MovePointB06,
  MovePointB07,
  MovePointB08,
  MovePointC00,
  MovePointC01,
  MovePointC02,
  MovePointC03,
  MovePointC04,
  MovePointC05,
  MovePointC06,
  MovePointC07,
  MovePointC08,
  MovePointD00,
  MovePointD01,
  MovePointD02,
  MovePointD03,
  MovePointD04,
  MovePointD05,
  MovePointD06,
  MovePointD07,
  MovePointD08,
  MovePointE00,
  MovePointE01,
  MovePointE02,
  MovePointE03,
  MovePointE04,
  MovePointE05,
  MovePointE06,
  MovePointE07,
  MovePointE08,
};

// Every enumeration of the game reads back from its name with Parse<E>.
template <typename E>
std::optional<E> Parse(std::string_view name);

constexpr bool IsCell(MovePositionsList position) {
  const auto value = static_cast<int32_t>(position);
  return value >= 1 && value <= kBoardCells;
}

// MovePointDefault when row or column is off the board.
constexpr MovePositionsList MovePositionAt(int row, int column) {
  if (row < 0 || row >= kBoardRows || column < 0 || column >= kBoardColumns) {
    return MovePositionsList::MovePointDefault;
  }
  return static_cast<MovePositionsList>(1 + kBoardColumns * row + column);
}

// 0 for row A; -1 when the value is no cell.
constexpr int RowOf(MovePositionsList position) {
  return IsCell(position) ? (static_cast<int32_t>(position) - 1) / kBoardColumns : -1;
}

// 0 for column 00; -1 when the value is no cell.
constexpr int ColumnOf(MovePositionsList position) {
  return IsCell(position) ? (static_cast<int32_t>(position) - 1) % kBoardColumns : -1;
}

// 0 for A00 ... 44 for E08; the index of a cell in per-cell arrays. -1 when the value is no cell.
constexpr int CellIndex(MovePositionsList position) {
  return IsCell(position) ? static_cast<int32_t>(position) - 1 : -1;
}

// "MovePointC05", "MovePointDefault"; empty for values outside the enumeration.
std::string_view Name(MovePositionsList position);

// The cell as level files write it: "C05"; empty for MovePointDefault.
std::string_view CellName(MovePositionsList position);

// "C05" back to its value; nothing for anything else.
std::optional<MovePositionsList> ParseCellName(std::string_view cellName);

// "MovePointC05" or "MovePointDefault" back to its value.
template <>
std::optional<MovePositionsList> Parse<MovePositionsList>(std::string_view name);

}  // namespace skarnwell
