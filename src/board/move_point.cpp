/*
 * Enters a board cell into GameLogic's lists in two separate ways. Start appends an active cell to
 * levelPositions, while AssignMovePointToRowAndColumn, called by MovePositions, files the cell by
 * its name and does not ask whether it is active. The row and column lists can therefore hold
 * cells that levelPositions lacks.
 */
#include "board/move_point.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "turn/game_logic.h"

namespace skarnwell {

namespace {

using CellList = std::vector<platform::SceneObject*>;

constexpr std::string_view kCellPrefix = "MovePoint";
// The order of these keys must match the arrays in RowList and ColumnList, since a key's index
// picks the list.
constexpr std::array<std::string_view, 5> kRowKeys = {"A", "B", "C", "D", "E"};
constexpr std::array<std::string_view, 9> kColumnKeys = {"00", "01", "02", "03", "04",
                                                         "05", "06", "07", "08"};

// The name with every "MovePoint" taken out: "MovePointC04" gives "C04".
std::string CellKey(std::string name) {
  for (auto at = name.find(kCellPrefix); at != std::string::npos; at = name.find(kCellPrefix)) {
    name.erase(at, kCellPrefix.size());
  }
  return name;
}

CellList* RowList(GameLogic& gameLogic, std::string_view rowKey) {
  const std::array<CellList*, 5> rows = {&gameLogic.RowA, &gameLogic.RowB, &gameLogic.RowC,
                                         &gameLogic.RowD, &gameLogic.RowE};
  for (std::size_t i = 0; i < kRowKeys.size(); ++i) {
    if (kRowKeys[i] == rowKey) return rows[i];
  }
  return nullptr;
}

CellList* ColumnList(GameLogic& gameLogic, std::string_view columnKey) {
  const std::array<CellList*, 9> columns = {
      &gameLogic.Column00, &gameLogic.Column01, &gameLogic.Column02,
      &gameLogic.Column03, &gameLogic.Column04, &gameLogic.Column05,
      &gameLogic.Column06, &gameLogic.Column07, &gameLogic.Column08};
  for (std::size_t i = 0; i < kColumnKeys.size(); ++i) {
    if (kColumnKeys[i] == columnKey) return columns[i];
  }
  return nullptr;
}

}  // namespace

void MovePoint::Start() {
  AddLevelPosition();
}

void MovePoint::AddLevelPosition() {
  // Cells left out here are also passed over when MovePositions switches buttons or reorders
  // canvases, as both walk levelPositions.
  if (!Owner().ActiveInHierarchy()) return;
  platform::SceneObject* gameLogicObject = GetEngine().FindObject("GameLogic");
  if (gameLogicObject == nullptr) return;
  if (auto* gameLogic = gameLogicObject->GetComponent<GameLogic>()) {
    gameLogic->levelPositions.push_back(&Owner());
  }
}

void MovePoint::AssignMovePointToRowAndColumn(GameLogic* gameLogic) {
  if (gameLogic == nullptr) return;
  const std::string key = CellKey(Owner().Name());
  // A name too short to hold a row and a column is filed nowhere rather than cut apart.
  if (key.size() < 2) return;
  // The view points into key, which must stay alive and unchanged until both lookups are done.
  const std::string_view keyView = key;
  // The row is everything but the last two characters and the column everything after the first,
  // so "C04" splits into "C" and "04". A longer key such as "C004" gives "C0" and "004", which
  // match nothing. The two lookups are independent: "X04" has no row but is still filed in
  // Column04.
  if (CellList* row = RowList(*gameLogic, keyView.substr(0, keyView.size() - 2))) {
    row->push_back(&Owner());
  }
  if (CellList* column = ColumnList(*gameLogic, keyView.substr(1))) column->push_back(&Owner());
}

}  // namespace skarnwell
