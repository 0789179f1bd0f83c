/*
 * Turns position values into cell objects and uses them to run the board. In play, Awake files the
 * cells into rows and columns, and Update watches the game state to raise or lower the cells'
 * input canvases. The button and canvas passes walk GameLogic's levelPositions, so they reach just
 * the cells that have registered there. The authoring methods instead walk the scene's containers
 * and place objects through AssignMovePosition, without needing Awake to have run.
 */
#include "board/move_positions.h"

#include <string_view>

#include "board/energy_source.h"
#include "board/firewalls.h"
#include "board/move_point.h"
#include "board/treasure_chest.h"
#include "enemies/enemy_base.h"
#include "hero/hero.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/scene_object.h"
#include "platform/ui_canvas.h"
#include "turn/game_logic.h"

namespace skarnwell {

using platform::SceneObject;
using platform::Vector3;

namespace {

constexpr int kCanvasOrderRaised = 2;
constexpr int kCanvasOrderLowered = 0;
constexpr Vector3 kGoalOffset{0, -0.14f, 0};
constexpr Vector3 kTreasureOffset{0.4f, -0.2f, 0};

// Child 0 -> child 1 of a cell: the canvas the player's pointer reaches the cell through.
SceneObject* InputCanvasOf(const SceneObject* cell) {
  // Each link of the child chain may be missing; the result is then null, and callers test only
  // that.
  SceneObject* holder = cell != nullptr ? cell->Child(0) : nullptr;
  return holder != nullptr ? holder->Child(1) : nullptr;
}

SceneObject* InputButtonOf(const SceneObject* cell) {
  SceneObject* canvas = InputCanvasOf(cell);
  return canvas != nullptr ? canvas->Child(0) : nullptr;
}

// Both states count as one hold, so going from one to the other leaves the canvases raised.
bool IsHoldState(GameStates state) {
  return state == GameStates::OnHoldState || state == GameStates::OnHoldSpecialSkillsState;
}

// Authoring: a connection drawn between two cells shows only when both belong to the level; one
// at the board's edge follows its own cell.
void MatchConnection(SceneObject* neighbour, SceneObject* connection, bool cellActive) {
  if (connection == nullptr) return;
  const bool neighbourActive = neighbour == nullptr || neighbour->ActiveInHierarchy();
  // The test gives the same answer from either side, so where two cells share a connection object
  // it does not matter which is visited last.
  connection->SetActive(cellActive && neighbourActive);
}

// Authoring: runs `place` on the behaviour T of every active child of a container.
template <class T, class Place>
void PlaceActiveChildren(const SceneObject* container, Place place) {
  // A level without this container is simply skipped.
  if (container == nullptr) return;
  for (std::size_t i = 0; i < container->ChildCount(); ++i) {
    SceneObject* child = container->Child(i);
    auto* behaviour = child->GetComponent<T>();
    // Hidden children keep the position they had.
    if (child->ActiveInHierarchy() && behaviour != nullptr) place(*behaviour);
  }
}

}  // namespace

void MovePositions::Awake() {
  gameLogic = GetEngine().FindComponent<GameLogic>("GameLogic");
  if (gameLogic == nullptr) return;
  for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
    if (auto* movePoint = Owner().Child(i)->GetComponent<MovePoint>()) {
      // Inactive cells are filed as well. The lists grow in child order, so with the scene's
      // row-major order each row list runs from column 00 to 08.
      movePoint->AssignMovePointToRowAndColumn(gameLogic);
    }
  }
}

void MovePositions::Update() {
  movePositionsButtonsSortingVerifier();
}

SceneObject* MovePositions::AssignMovePosition(MovePositionsList position) {
  if (!IsCell(position)) {
    Log().Write("NO POSITION ASSIGNED");
    // Falling back to a real cell keeps the index below valid, and the log line tells a designer
    // that the position was never set.
    position = MovePositionsList::MovePointA01;
  }
  const std::string_view name = Name(position);
  // The scenes keep the cells in row-major order, so the cell is nearly always at its own index;
  // a by-name walk covers boards built otherwise. Inactive cells are found too.
  SceneObject* cell = Owner().Child(static_cast<std::size_t>(CellIndex(position)));
  // The index is only a first guess and the name decides. MovePointC04 is tried at child 2 * 9 + 4
  // = 22; if another cell or a destroyed one is there, the search by name takes over. That search
  // may find nothing, so callers must handle null.
  if (cell != nullptr && cell->Name() == name && !cell->IsDestroyed()) return cell;
  return Owner().FindChild(name);
}

void MovePositions::UpdateMovePositionsButtonsActivation(bool activationVerifier) {
  if (gameLogic == nullptr) return;
  for (SceneObject* cell : gameLogic->levelPositions) {
    if (SceneObject* button = InputButtonOf(cell)) button->SetActive(activationVerifier);
  }
}

void MovePositions::changeLevelMovePositionsSortingLayer(bool layerUpVerifier) {
  if (gameLogic == nullptr) return;
  // The order is set on the canvas object, the parent of the button that
  // UpdateMovePositionsButtonsActivation switches, so the two settings do not disturb each other.
  const int order = layerUpVerifier ? kCanvasOrderRaised : kCanvasOrderLowered;
  for (SceneObject* cell : gameLogic->levelPositions) {
    SceneObject* canvasObject = InputCanvasOf(cell);
    auto* canvas =
        canvasObject != nullptr ? canvasObject->GetComponent<platform::Canvas>() : nullptr;
    if (canvas != nullptr) canvas->SetSortingOrder(order);
  }
}

void MovePositions::movePositionsButtonsSortingVerifier() {
  if (gameLogic == nullptr) return;
  const bool holding = IsHoldState(gameLogic->gameState);
  // onHoldStatesVerifier remembers what was last applied. Update comes here every frame, but the
  // walk over all level cells happens only when the hold begins or ends.
  if (holding && !onHoldStatesVerifier) {
    changeLevelMovePositionsSortingLayer(true);
    onHoldStatesVerifier = true;
  } else if (!holding && onHoldStatesVerifier) {
    changeLevelMovePositionsSortingLayer(false);
    onHoldStatesVerifier = false;
  }
}

void MovePositions::SetGoalPositionSprite(SceneObject* movePoint) {
  SceneObject* goal = GetEngine().FindObject("Goal");
  if (goal == nullptr || movePoint == nullptr) return;
  goal->SetWorldPosition(movePoint->WorldPosition() + kGoalOffset);
}

void MovePositions::SetTreasurePositionSprite(SceneObject* movePoint) {
  SceneObject* chestObject = GetEngine().FindObject("TreasureChest");
  if (chestObject == nullptr || movePoint == nullptr) return;
  // The offset applies to the sprite alone; the chest is given the cell itself, so its logical
  // position stays exact.
  chestObject->SetWorldPosition(movePoint->WorldPosition() + kTreasureOffset);
  if (auto* chest = chestObject->GetComponent<TreasureChest>()) {
    chest->treasureChestPosition = movePoint;
  }
}

void MovePositions::UpdateHeroAndEnemiesPositions() {
  const platform::Engine& engine = GetEngine();
  if (SceneObject* heroObject = engine.FindObject("Hero")) {
    if (auto* hero = heroObject->GetComponent<Hero>()) {
      // If no cell is found, the hero stays where it is.
      if (SceneObject* cell = AssignMovePosition(hero->startHeroPosition)) {
        heroObject->SetWorldPosition(cell->WorldPosition());
      }
    }
  }
  for (const char* container : {"EnemiesMoving", "EnemiesStatic"}) {
    PlaceActiveChildren<EnemyBase>(engine.FindObject(container),
                                   [this](EnemyBase& enemy) { PlaceEnemy(enemy); });
  }
  // Tiles and sources place themselves, because their own methods also record the cell they stand
  // on and, for a source, add its offset. The hero and the enemies are moved directly from here.
  PlaceActiveChildren<Firewalls>(engine.FindObject("Firewalls"),
                                 [](Firewalls& tile) { tile.PositionFirewall(); });
  PlaceActiveChildren<EnergySource>(engine.FindObject("EnergySources"),
                                    [](EnergySource& source) { source.PositionEnergySource(); });
  // Looked up again rather than read from the gameLogic field, which Awake fills in and which may
  // still be null during authoring.
  auto* level = engine.FindComponent<GameLogic>("GameLogic");
  if (level == nullptr) return;
  SetGoalPositionSprite(AssignMovePosition(level->goalPosition));
  SetTreasurePositionSprite(AssignMovePosition(level->treasurePosition));
}

void MovePositions::PlaceEnemy(EnemyBase& enemy) {
  enemy.EnemyBaseSetUpEditor();
  // Read only after the set-up call above, so that an object assigned there is used; the owner
  // stands in while it is null.
  SceneObject* enemyObject = enemy.enemyObject != nullptr ? enemy.enemyObject : &enemy.Owner();
  if (SceneObject* cell = AssignMovePosition(enemy.startEnemyPosition)) {
    enemyObject->SetWorldPosition(cell->WorldPosition());
  }
}

void MovePositions::UpdateConnectionPoints() {
  // Goes through all children rather than levelPositions, because inactive cells must be visited
  // too in order to hide their connections. With C04 active and C05 inactive, C04 hides its right
  // connection and C05 its left one.
  for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
    SceneObject* cell = Owner().Child(i);
    auto* point = cell->GetComponent<MovePoint>();
    if (point == nullptr) continue;
    const bool active = cell->ActiveInHierarchy();
    MatchConnection(point->positionUp, point->connectionUp, active);
    MatchConnection(point->positionDown, point->connectionDown, active);
    MatchConnection(point->positionLeft, point->connectionLeft, active);
    MatchConnection(point->positionRight, point->connectionRight, active);
  }
}

}  // namespace skarnwell
