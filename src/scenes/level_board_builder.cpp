#include "scenes/level_board_builder.h"

#include <algorithm>
#include <string>
#include <utility>

#include "board/move_point.h"
#include "board/move_positions.h"
#include "board/obstacle_point.h"
#include "menus/ui_general_pedestal_button.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "rules/level_file.h"
#include "scenes/level_layout.h"
#include "scenes/level_resources.h"
#include "scenes/level_scene_parts.h"
#include "scenes/scene_object_kit.h"

namespace skarnwell {

namespace {

// Child indices other classes rely on (see MovePoint).
constexpr int kConnectionRightChild = 2;
constexpr int kConnectionDownChild = 3;

platform::SceneObject* CellAt(const LevelSceneParts& parts, int row, int column) {
  const MovePositionsList position = MovePositionAt(row, column);
  return IsCell(position) ? parts.cells[CellIndex(position)] : nullptr;
}

// Child 0: the floor, and the input canvas with the cell's button; child 1: the two cursors.
void BuildCellChildren(platform::SceneObject& cell, const LevelCell& data,
                       const LevelResources& resources) {
  platform::SceneObject& input = cell.CreateChild("PositionBase");
  // An obstacle cell shows rubble, so it reads as one without relying on colour.
  scene_kit::Sprite(input.CreateChild("PositionFloor"), data.obstacle
                                                            ? "Sprites/Board/PositionObstacle"
                                                            : "Sprites/Board/PositionFloor");
  platform::SceneObject& canvasObject = input.CreateChild("PositionCanvas");
  canvasObject.AddComponent<platform::Canvas>().SetRenderMode(
      platform::CanvasRenderMode::WorldSpace);
  // The button wakes only while a cell can be chosen (MovePositions switches it on).
  platform::SceneObject& button = scene_kit::HiddenChild(canvasObject, "PositionButton");
  // Only a hit area: the cursors show which cells can be chosen.
  scene_kit::Widget(button).SetColor({1, 1, 1, 0});
  // The button covers its cell; the cell's canvas lives in the world, so sizes are world units.
  button.GetComponent<platform::RectTransform>()->SetSizeDelta({kCellSpacingX, kCellSpacingY});
  button.AddComponent<platform::Button>();
  button.AddComponent<UIGeneralPedestalButton>().pointerObject = &input;

  platform::SceneObject& cursor =
      scene_kit::AnimatedChild(cell, "PositionCursor", resources, "Cursor");
  scene_kit::AnimatedChild(cursor, "PositionCursorActive", resources, "Cursor");
}

// Bridges lie under the tiles, their middles showing in the gap; a barred connection stands over
// the tiles' edges, so it reads even where a piece hides part of the gap.
constexpr int kBridgeOrder = -1;
constexpr int kBarredOrder = 1;

int ConnectionOrder(bool obstacle) {
  return obstacle ? kBarredOrder : kBridgeOrder;
}

// The cell's connections to the right and down; always made where the grid has a neighbour, and
// active only where the level draws one. Where none is drawn, the gap between the tiles shows.
void BuildConnections(platform::SceneObject& cell, const LevelCell& data) {
  platform::SceneObject& right = cell.CreateChild("ConnectionRight");
  right.SetLocalPosition({kCellSpacingX / 2, 0, 0});
  right.AddComponent<ObstaclePoint>().isPointObstacle = data.right.obstacle;
  scene_kit::Sprite(right, data.right.obstacle ? "Sprites/Board/ConnectionRightObstacle"
                                               : "Sprites/Board/ConnectionRight")
      .SetSortingOrder(ConnectionOrder(data.right.obstacle));
  right.SetActive(data.right.present);
  platform::SceneObject& down = cell.CreateChild("ConnectionDown");
  down.SetLocalPosition({0, -kCellSpacingY / 2, 0});
  down.AddComponent<ObstaclePoint>().isPointObstacle = data.down.obstacle;
  scene_kit::Sprite(down, data.down.obstacle ? "Sprites/Board/ConnectionDownObstacle"
                                             : "Sprites/Board/ConnectionDown")
      .SetSortingOrder(ConnectionOrder(data.down.obstacle));
  down.SetActive(data.down.present);
}

void BuildCell(LevelSceneParts& parts, platform::SceneObject& board, int row, int column,
               std::pair<int, int> rowsInUse) {
  const MovePositionsList position = MovePositionAt(row, column);
  const LevelCell& data = parts.level->Cell(position);
  platform::SceneObject& cell = board.CreateChild(std::string(Name(position)));
  cell.SetLocalPosition(CellWorldPosition(row, column));
  auto& movePoint = cell.AddComponent<MovePoint>();
  const platform::Vector2 focus = CameraFocus(column, rowsInUse.first, rowsInUse.second);
  movePoint.cameraXPosition = focus.x;
  movePoint.cameraYPosition = focus.y;
  cell.AddComponent<ObstaclePoint>().isPointObstacle = data.obstacle;
  BuildCellChildren(cell, data, *parts.resources);
  BuildConnections(cell, data);
  parts.cells[CellIndex(position)] = &cell;
}

platform::SceneObject* ConnectionOf(platform::SceneObject* cell, int child) {
  return cell != nullptr ? cell->Child(child) : nullptr;
}

// Neighbours always name the adjacent cells of the 5 x 9 grid, whether the level uses them or not.
void LinkCell(const LevelSceneParts& parts, int row, int column) {
  platform::SceneObject* cell = CellAt(parts, row, column);
  auto& point = *cell->GetComponent<MovePoint>();
  point.positionUp = CellAt(parts, row - 1, column);
  point.positionDown = CellAt(parts, row + 1, column);
  point.positionLeft = CellAt(parts, row, column - 1);
  point.positionRight = CellAt(parts, row, column + 1);
  point.connectionUp = ConnectionOf(point.positionUp, kConnectionDownChild);
  point.connectionDown =
      point.positionDown != nullptr ? cell->Child(kConnectionDownChild) : nullptr;
  point.connectionLeft = ConnectionOf(point.positionLeft, kConnectionRightChild);
  point.connectionRight =
      point.positionRight != nullptr ? cell->Child(kConnectionRightChild) : nullptr;
  point.extraPositionUp = CellAt(parts, row - 2, column);
  point.extraPositionDown = CellAt(parts, row + 2, column);
  point.extraPositionLeft = CellAt(parts, row, column - 2);
  point.extraPositionRight = CellAt(parts, row, column + 2);
  point.cornerPositionUpLeft = CellAt(parts, row - 1, column - 1);
  point.cornerPositionUpRight = CellAt(parts, row - 1, column + 1);
  point.cornerPositionDownLeft = CellAt(parts, row + 1, column - 1);
  point.cornerPositionDownRight = CellAt(parts, row + 1, column + 1);
}

// Cells are deactivated after all of them exist, so the tree is the same for every level.
void DeactivateUnusedCells(const LevelSceneParts& parts) {
  for (int index = 0; index < kBoardCells; ++index) {
    const auto position = static_cast<MovePositionsList>(index + 1);
    if (!parts.level->Cell(position).active) parts.cells[index]->SetActive(false);
  }
}

// The first and last rows with a cell of the level (B to E when it has none).
std::pair<int, int> RowsInUse(const LevelDescription& level) {
  int top = kBoardRows, bottom = -1;
  for (int row = 0; row < kBoardRows; ++row) {
    for (int column = 0; column < kBoardColumns; ++column) {
      if (!level.Cell(MovePositionAt(row, column)).active) continue;
      top = std::min(top, row);
      bottom = std::max(bottom, row);
    }
  }
  return bottom < 0 ? std::pair{1, kBoardRows - 1} : std::pair{top, bottom};
}

}  // namespace

void BuildLevelBoard(LevelSceneParts& parts) {
  const std::pair<int, int> rows = RowsInUse(*parts.level);
  platform::SceneObject& board = parts.scene->CreateObject("MovingPositions");
  parts.movePositions = &board.AddComponent<MovePositions>();
  for (int row = 0; row < kBoardRows; ++row) {
    for (int column = 0; column < kBoardColumns; ++column) {
      BuildCell(parts, board, row, column, rows);
    }
  }
  for (int row = 0; row < kBoardRows; ++row) {
    for (int column = 0; column < kBoardColumns; ++column) LinkCell(parts, row, column);
  }
  DeactivateUnusedCells(parts);
}

}  // namespace skarnwell
