/*
 * Turns board positions into names such as "MovePointC05" and back. The cell names are built at
 * compile time into one static table, so the views that Name and CellName return stay valid for
 * the whole run. Parse strips the prefix and leaves the rest to ParseCellName, which undoes what
 * MakeName wrote.
 */
#include "rules/move_positions_list.h"

#include <array>

namespace skarnwell {

namespace {

constexpr std::string_view kDefaultName = "MovePointDefault";
constexpr std::string_view kCellPrefix = "MovePoint";
constexpr std::size_t kNameLength = 12;  // "MovePointC05"

using CellNameText = std::array<char, kNameLength>;

constexpr CellNameText MakeName(int index) {
  CellNameText text{};
  for (std::size_t i = 0; i < kCellPrefix.size(); ++i) text[i] = kCellPrefix[i];
  text[9] = static_cast<char>('A' + index / kBoardColumns);
  // This character is fixed, which leaves a single digit for the column, so kBoardColumns must not
  // exceed 10.
  text[10] = '0';
  text[11] = static_cast<char>('0' + index % kBoardColumns);
  return text;
}

constexpr std::array<CellNameText, kBoardCells> kNames = [] {
  std::array<CellNameText, kBoardCells> names{};
  for (int i = 0; i < kBoardCells; ++i) names[i] = MakeName(i);
  return names;
}();

}  // namespace

std::string_view Name(MovePositionsList position) {
  if (position == MovePositionsList::MovePointDefault) return kDefaultName;
  if (!IsCell(position)) return {};
  return std::string_view(kNames[CellIndex(position)].data(), kNameLength);
}

std::string_view CellName(MovePositionsList position) {
  if (!IsCell(position)) return {};
  return Name(position).substr(kCellPrefix.size());
}

std::optional<MovePositionsList> ParseCellName(std::string_view cellName) {
  if (cellName.size() != 3 || cellName[1] != '0') return std::nullopt;
  // No range check happens here: "C05" gives row 2 and column 5, but "a05" gives row 32.
  // MovePointDefault coming back from MovePositionAt is what marks a pair as no cell.
  const int row = cellName[0] - 'A';
  const int column = cellName[2] - '0';
  const MovePositionsList position = MovePositionAt(row, column);
  if (position == MovePositionsList::MovePointDefault) return std::nullopt;
  return position;
}

template <>
std::optional<MovePositionsList> Parse<MovePositionsList>(std::string_view name) {
  if (name == kDefaultName) return MovePositionsList::MovePointDefault;
  if (!name.starts_with(kCellPrefix)) return std::nullopt;
  return ParseCellName(name.substr(kCellPrefix.size()));
}

}  // namespace skarnwell
