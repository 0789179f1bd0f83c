#pragma once

#include "platform/math.h"
#include "rules/move_positions_list.h"

namespace skarnwell {

// Where the board sits in the world. Cells are a unit apart across and 0.75 apart down (the art
// is drawn at a slant), column 04 on x = 0 and row C on y = 0, so the board is centred on the
// world origin whatever rows a level uses.
inline constexpr float kCellSpacingX = 1.0f;
inline constexpr float kCellSpacingY = 0.75f;
inline constexpr int kCentreColumn = 4;
inline constexpr int kCentreRow = 2;

constexpr platform::Vector3 CellWorldPosition(int row, int column) {
  return {static_cast<float>(column - kCentreColumn) * kCellSpacingX,
          static_cast<float>(kCentreRow - row) * kCellSpacingY, 0};
}

// The camera's focus while the hero stands on a cell: half way between the board's middle and
// the cell across, so the hero's side of the board gets more room; vertically the middle of the
// rows the level uses, with the pieces of its top row (the camera adds its own lift when row A is
// in play, so that is taken off here). The camera keeps the whole board in view whatever these
// say (camera/board_view.h).
inline constexpr float kCameraFollowX = 0.5f;
inline constexpr float kPieceHeadRoom = 0.55f;
inline constexpr float kFiveRowCameraLift = 0.5f;

constexpr platform::Vector2 CameraFocus(int column, int topRow, int bottomRow) {
  const float middle = (CellWorldPosition(topRow, 0).y + CellWorldPosition(bottomRow, 0).y) / 2;
  const float lift = topRow == 0 ? kFiveRowCameraLift : 0;
  return {CellWorldPosition(kCentreRow, column).x * kCameraFollowX,
          middle + kPieceHeadRoom / 2 - lift};
}

}  // namespace skarnwell
