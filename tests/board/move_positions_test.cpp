/*
 * Builds the whole 45-cell board by hand and checks how MovePositions files the cells into
 * GameLogic's lists, resolves position values, drives the cells' input and places the goal and
 * chest. Load takes the set of cells that belong to the level, leaves the others inactive and runs
 * one frame, in which the board fills those lists. The tests then change the game state or call a
 * board method and read the result from the cells, so Load has to come first. Most of them use
 * SmallLevel, which leaves row A out to tell level cells from the rest.
 */
#include "board/move_positions.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "board/move_point.h"
#include "board/treasure_chest.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui_canvas.h"
#include "rules/move_positions_list.h"
#include "turn/game_logic.h"
#include "turn/game_states.h"

namespace skarnwell {
namespace {

using platform::Canvas;
using platform::Engine;
using platform::Scene;
using platform::SceneObject;
using platform::Vector3;

// A board made by hand as the scenes lay it out: 45 cells in row-major order below
// "MovingPositions", each with its pedestal (child 0 -> child 1 the input canvas, -> child 0 the
// button) and cursor (child 1). Cell (row, column) stands at world (column, -row).
// GameLogic is disabled so that its level start stays out of these tests; its lists and state are
// all the board needs.
class BoardTest : public ::testing::Test {
 protected:
  void Load(const std::set<MovePositionsList>& levelCells,
            const std::vector<std::string>& extraChildren = {}) {
    // The builder captures the set and the names by value, so it holds copies of its own and
    // doesn't depend on the caller's temporaries.
    engine_.Scenes().AddScene("Board", [=, this](Scene& scene) {
      SceneObject& logicObject = scene.CreateObject("GameLogic");
      gameLogic_ = &logicObject.AddComponent<GameLogic>();
      gameLogic_->SetEnabled(false);
      SceneObject& board = scene.CreateObject("MovingPositions");
      board.SetLocalPosition({0.5f, 0.5f, 0});
      movePositions_ = &board.AddComponent<MovePositions>();
      for (int i = 0; i < kBoardCells; ++i) {
        // Cell positions count from 1 in row-major order: index 20 gives value 21, which is C02
        // (two rows of nine, then two more).
        const auto position = static_cast<MovePositionsList>(i + 1);
        cells_[i] = &MakeCell(board, std::string(Name(position)));
        // The half-unit shifts cancel the board's own offset: C02 gets local (1.5, -2.5) and so
        // stands at world (2, -2).
        cells_[i]->SetLocalPosition(
            {ColumnOf(position) - 0.5f, -static_cast<float>(RowOf(position)) - 0.5f, 0});
        // Cells outside the level still exist, only inactive, so tests can check that the board
        // finds them or leaves them alone.
        cells_[i]->SetActive(levelCells.contains(position));
      }
      // Extra cells come after the 45 regular ones and stay active, so one that is filed lands at
      // the end of its list.
      for (const std::string& name : extraChildren) MakeCell(board, name);
      scene.CreateObject("Goal");
      SceneObject& chest = scene.CreateObject("TreasureChest");
      chest.AddComponent<TreasureChest>().SetEnabled(false);
    });
    ASSERT_TRUE(engine_.Scenes().LoadSceneNow("Board"));
    // The lists are filled during this frame; before it, tests would find them empty.
    engine_.RunFrames(1);
  }

  // The order of creation is part of the layout, since cells are walked by child index.
  // PedestalSprite is there to take slot 0, which makes the canvas child 1 of the pedestal.
  static SceneObject& MakeCell(SceneObject& board, std::string name) {
    SceneObject& cell = board.CreateChild(std::move(name));
    cell.AddComponent<MovePoint>();
    SceneObject& pedestal = cell.CreateChild("Pedestal");
    pedestal.CreateChild("PedestalSprite");
    SceneObject& canvas = pedestal.CreateChild("PedestalCanvas");
    canvas.AddComponent<Canvas>();
    canvas.CreateChild("PedestalButton");
    cell.CreateChild("Cursor");
    return cell;
  }

  SceneObject* Cell(MovePositionsList position) const { return cells_[CellIndex(position)]; }
  static SceneObject* Button(SceneObject* cell) { return cell->Child(0)->Child(1)->Child(0); }
  static Canvas* InputCanvas(SceneObject* cell) {
    return cell->Child(0)->Child(1)->GetComponent<Canvas>();
  }
  // Turns cells into names so that a failed comparison prints readable text and shows a wrong
  // order as well as a wrong member.
  static std::vector<std::string> Names(const std::vector<SceneObject*>& cells) {
    std::vector<std::string> names;
    for (const SceneObject* cell : cells) names.push_back(cell->Name());
    return names;
  }
  // Row B whole, C00 to C02 and D01: row A and everything else stays out of the level.
  static std::set<MovePositionsList> SmallLevel() {
    // The set sorts by position value, which is board order, so walking it gives B00 to B08, then
    // C00, C01, C02 and D01: 13 cells.
    std::set<MovePositionsList> cells = {
        MovePositionsList::MovePointC00, MovePositionsList::MovePointC01,
        MovePositionsList::MovePointC02, MovePositionsList::MovePointD01};
    for (int column = 0; column < kBoardColumns; ++column) cells.insert(MovePositionAt(1, column));
    return cells;
  }

  Engine engine_;
  GameLogic* gameLogic_ = nullptr;
  MovePositions* movePositions_ = nullptr;
  // Indexed from 0 by CellIndex. These pointers are filled in by the scene builder and don't own
  // the cells, which belong to the scene.
  std::array<SceneObject*, kBoardCells> cells_{};
};

TEST_F(BoardTest, RowsAndColumnsHoldEveryCellInBoardOrderButLevelPositionsOnlyActiveOnes) {
  Load(SmallLevel());

  const std::vector<std::string> rowA = {"MovePointA00", "MovePointA01", "MovePointA02",
                                         "MovePointA03", "MovePointA04", "MovePointA05",
                                         "MovePointA06", "MovePointA07", "MovePointA08"};
  // Row A is wholly outside the level and must still be listed in full: rows and columns ignore
  // whether a cell is active.
  EXPECT_EQ(Names(gameLogic_->RowA), rowA);
  EXPECT_EQ(Names(gameLogic_->Column04),
            (std::vector<std::string>{"MovePointA04", "MovePointB04", "MovePointC04",
                                      "MovePointD04", "MovePointE04"}));
  for (const auto* row :
       {&gameLogic_->RowB, &gameLogic_->RowC, &gameLogic_->RowD, &gameLogic_->RowE}) {
    EXPECT_EQ(row->size(), 9u);
  }
  std::vector<std::string> expectedLevel;
  for (MovePositionsList position : SmallLevel()) expectedLevel.emplace_back(Name(position));
  // Compares whole vectors, so the level's cells must come in board order with none missing or
  // repeated.
  EXPECT_EQ(Names(gameLogic_->levelPositions), expectedLevel);
}

TEST_F(BoardTest, NamesOffTheSchemeAreFiledOnlyWhereTheirKeysFit) {
  // "F03" names no row but column 03; the others fit nowhere.
  Load(SmallLevel(), {"MovePointF03", "MovePointB9", "Bridge", "MovePoint", "MovePointBB00"});

  // Five regular cells plus F03. The test stops here on a wrong size, as the next line needs a
  // last element.
  ASSERT_EQ(gameLogic_->Column03.size(), 6u);
  EXPECT_EQ(gameLogic_->Column03.back()->Name(), "MovePointF03");
  for (const auto* row : {&gameLogic_->RowA, &gameLogic_->RowB, &gameLogic_->RowC,
                          &gameLogic_->RowD, &gameLogic_->RowE}) {
    EXPECT_EQ(row->size(), 9u);
  }
  // Column 00 stays at five although "MovePointBB00" ends in 00, so a matching ending alone isn't
  // enough to be filed.
  for (const auto* column : {&gameLogic_->Column00, &gameLogic_->Column02, &gameLogic_->Column08}) {
    EXPECT_EQ(column->size(), 5u);
  }
}

TEST_F(BoardTest, PositionValuesResolveToTheirCellsEvenWhenInactive) {
  Load(SmallLevel());

  EXPECT_EQ(movePositions_->AssignMovePosition(MovePositionsList::MovePointE08)->Name(),
            "MovePointE08");
  EXPECT_EQ(movePositions_->AssignMovePosition(MovePositionsList::MovePointC01),
            Cell(MovePositionsList::MovePointC01));
  // Has to be checked before the fallback below, which writes this very message to the same log.
  EXPECT_FALSE(engine_.Log().Contains("NO POSITION ASSIGNED"));

  // A01 is outside this level, yet the fallback must still be a real cell.
  SceneObject* fallback = movePositions_->AssignMovePosition(MovePositionsList::MovePointDefault);
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->Name(), "MovePointA01");
  EXPECT_TRUE(engine_.Log().Contains("NO POSITION ASSIGNED"));
}

// A game state and whether it raises the input canvases of the level's cells, to sorting order 2
// from 0. The skill panel's state doesn't, although its name also starts with OnHold.
struct HoldCase {
  GameStates state;
  bool raised;
};

class BoardCanvasTest : public BoardTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(BoardCanvasTest, CanvasesFollowTheHoldStatesOncePerChange) {
  Load(SmallLevel());
  SceneObject* levelCell = Cell(MovePositionsList::MovePointC02);
  SceneObject* outsideCell = Cell(MovePositionsList::MovePointA00);

  // Written directly, since GameLogic is disabled here and the board only reads the state.
  gameLogic_->gameState = GetParam().state;
  engine_.RunFrames(1);
  EXPECT_EQ(InputCanvas(levelCell)->SortingOrder(), GetParam().raised ? 2 : 0);
  EXPECT_EQ(movePositions_->onHoldStatesVerifier, GetParam().raised);

  // Not reapplied while the state holds: a value written in between survives.
  InputCanvas(levelCell)->SetSortingOrder(7);
  engine_.RunFrames(3);
  EXPECT_EQ(InputCanvas(levelCell)->SortingOrder(), 7);

  // Crosses to the other side in either case, so the 7 must give way: to 0 after a raised state,
  // to 2 after a lowered one.
  gameLogic_->gameState = GetParam().raised ? GameStates::OnHeroState : GameStates::OnHoldState;
  engine_.RunFrames(1);
  EXPECT_EQ(InputCanvas(levelCell)->SortingOrder(), GetParam().raised ? 0 : 2);
  EXPECT_EQ(InputCanvas(outsideCell)->SortingOrder(), 0) << "cells outside the level stay put";
}

INSTANTIATE_TEST_SUITE_P(BoardStates, BoardCanvasTest,
                         ::testing::Values(HoldCase{GameStates::OnHoldState, true},
                                           HoldCase{GameStates::OnHoldSpecialSkillsState, true},
                                           HoldCase{GameStates::OnHoldSpecialSkillUIState, false},
                                           HoldCase{GameStates::OnHeroState, false}));

TEST_F(BoardTest, ButtonActivationReachesLevelCellsOnly) {
  Load(SmallLevel());
  SceneObject* levelCell = Cell(MovePositionsList::MovePointD01);
  SceneObject* outsideCell = Cell(MovePositionsList::MovePointD02);

  movePositions_->UpdateMovePositionsButtonsActivation(false);
  EXPECT_FALSE(Button(levelCell)->ActiveSelf());
  // The button of a cell outside the level isn't switched, even though the cell exists on the
  // board.
  EXPECT_TRUE(Button(outsideCell)->ActiveSelf());

  movePositions_->UpdateMovePositionsButtonsActivation(true);
  EXPECT_TRUE(Button(levelCell)->ActiveSelf());
}

TEST_F(BoardTest, GoalAndChestStandOffsetFromTheCellsWorldPoint) {
  Load(SmallLevel());
  SceneObject* cell = Cell(MovePositionsList::MovePointC02);
  cell->SetLocalPosition({1.5f, 0.5f, 0});  // under the board at (0.5, 0.5): world (2, 1, 0)

  movePositions_->SetTreasurePositionSprite(cell);
  movePositions_->SetGoalPositionSprite(cell);

  // The chest stands at the cell's world point plus (0.4, -0.2), giving (2.4, 0.8). Starting from
  // the local point (1.5, 0.5) would give (1.9, 0.3) instead.
  const Vector3 chest = engine_.FindObject("TreasureChest")->WorldPosition();
  EXPECT_FLOAT_EQ(chest.x, 2.4f);
  EXPECT_FLOAT_EQ(chest.y, 0.8f);
  EXPECT_FLOAT_EQ(chest.z, 0);
  // Placing the sprite also hands the cell to the chest component, not just a position to its
  // object.
  EXPECT_EQ(
      engine_.FindObject("TreasureChest")->GetComponent<TreasureChest>()->treasureChestPosition,
      cell);
  // The goal keeps the cell's x and stands 0.14 lower: 1 - 0.14 = 0.86.
  const Vector3 goal = engine_.FindObject("Goal")->WorldPosition();
  EXPECT_FLOAT_EQ(goal.x, 2);
  EXPECT_FLOAT_EQ(goal.y, 0.86f);
}

// One cell, its right-hand neighbour and the connection between them. The connection ends up
// active when the cell is in the level and its neighbour is too, or when it has no neighbour at
// all, as at the board's edge.
struct ConnectionCase {
  const char* what;
  bool cellActive;
  bool hasNeighbour;
  bool neighbourActive;
  bool connectionActiveBefore;
  bool connectionActiveAfter;
};

class BoardConnectionTest : public BoardTest,
                            public ::testing::WithParamInterface<ConnectionCase> {};

TEST_P(BoardConnectionTest, AuthoringMatchesConnectionsToTheLevel) {
  const ConnectionCase& c = GetParam();
  std::set<MovePositionsList> level;
  if (c.cellActive) level.insert(MovePositionsList::MovePointC03);
  if (c.neighbourActive) level.insert(MovePositionsList::MovePointC04);
  Load(level);
  auto* point = Cell(MovePositionsList::MovePointC03)->GetComponent<MovePoint>();
  // Created after the scene start and linked by hand, so only the call to UpdateConnectionPoints
  // below can change its active state.
  SceneObject& connection = engine_.ActiveScene().CreateObject("ConnectionC03Right");
  connection.SetActive(c.connectionActiveBefore);
  point->connectionRight = &connection;
  point->positionRight = c.hasNeighbour ? Cell(MovePositionsList::MovePointC04) : nullptr;

  movePositions_->UpdateConnectionPoints();

  EXPECT_EQ(connection.ActiveSelf(), c.connectionActiveAfter) << c.what;
}

// In each row the state before is the opposite of the one expected after, so a call that did
// nothing would fail all five.
INSTANTIATE_TEST_SUITE_P(
    BoardCases, BoardConnectionTest,
    ::testing::Values(ConnectionCase{"both in the level", true, true, true, false, true},
                      ConnectionCase{"neighbour outside", true, true, false, true, false},
                      ConnectionCase{"cell outside", false, true, true, true, false},
                      ConnectionCase{"edge, cell in the level", true, false, false, false, true},
                      ConnectionCase{"edge, cell outside", false, false, false, true, false}));

}  // namespace
}  // namespace skarnwell
