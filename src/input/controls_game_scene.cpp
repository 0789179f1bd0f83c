/*
 * Turns pointer events on board cells into highlights and orders for the hero. Entering a cell
 * highlights it when it suits the current game state, leaving clears the highlight, and a click
 * acts only on the cell held in the turn engine's highlightedPosition. That shared field links the
 * three events, so a click needs an earlier highlight. Cells are compared by name throughout.
 */
#include "input/controls_game_scene.h"

#include <algorithm>
#include <array>
#include <utility>

#include "enemies/enemy_base.h"
#include "hero/hero.h"
#include "input/user_input.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "turn/game_logic.h"

namespace skarnwell {

namespace {

// A null cell matches no name, so callers can pass the hero's empty neighbour slots and an unset
// highlight directly. Identity rests on the name alone: two cells with the same name would count
// as one.
bool IsNamed(const platform::SceneObject* cell, std::string_view name) {
  return cell != nullptr && cell->Name() == name;
}

// The cell a pointer object belongs to: cell input buttons report a direct child of the cell.
platform::SceneObject* CellOf(const platform::SceneObject* pointerObject) {
  return pointerObject != nullptr ? pointerObject->Parent() : nullptr;
}

}  // namespace

// If either object is not found, its pointer stays null and HeroIsWaitingInState answers false
// from then on, which turns the pointer handlers into no-ops.
void ControlsGameScene::Start() {
  if (platform::SceneObject* heroObject = GetEngine().FindObject("Hero")) {
    hero = heroObject->GetComponent<Hero>();
  }
  if (platform::SceneObject* logicObject = GetEngine().FindObject("GameLogic")) {
    gameLogic_ = logicObject->GetComponent<GameLogic>();
  }
}

void ControlsGameScene::CheckForPointerEnterInput(platform::SceneObject* pointerObject) {
  platform::SceneObject* cell = CellOf(pointerObject);
  if (cell == nullptr) return;
  if (HeroIsWaitingInState(GameStates::OnHoldSpecialSkillsState)) {
    // FitsSpecialSkill must run before the highlight: for a flash move it also stores the
    // direction, so hero and cursor already agree when HighlightSpecialSkillPosition is called.
    if (FitsSpecialSkill(cell->Name())) hero->HighlightSpecialSkillPosition(cell);
  } else if (HeroIsWaitingInState(GameStates::OnHoldState)) {
    if (IsOfferedStepCell(cell->Name())) hero->HighlightPosition(cell);
  }
}

void ControlsGameScene::CheckForPointerExitInput() {
  const bool waiting = HeroIsWaitingInState(GameStates::OnHoldSpecialSkillsState) ||
                       HeroIsWaitingInState(GameStates::OnHoldState);
  // The test of `waiting` has to come first. It is true only when gameLogic_ is set, so the short
  // circuit protects the dereference behind it.
  if (!waiting || gameLogic_->highlightedPosition == nullptr) return;
  platform::SceneObject* highlighted = gameLogic_->highlightedPosition;
  if (platform::SceneObject* cursor = highlighted->Child(1)) hero->CursorReset(cursor, 0);
  hero->CursorDefaultAlpha(highlighted, 1);
  // Clearing the field comes last, after the cell's look is restored. From here on a click matches
  // nothing until another cell is highlighted.
  gameLogic_->highlightedPosition = nullptr;
}

void ControlsGameScene::CheckForPointerClickInput(platform::SceneObject* pointerObject) {
  // The cell buttons already hold clicks back while the gate is shut; checked here too so that
  // no other route can confirm a cell during a scene change.
  if (!UserInput::IsEnabled()) return;
  const platform::SceneObject* cell = CellOf(pointerObject);
  if (cell == nullptr || gameLogic_ == nullptr) return;
  // With cell A highlighted, a click on B ends here. The offer is not tested again below, so
  // whatever sets highlightedPosition must choose a cell that fits the current state.
  if (!IsNamed(gameLogic_->highlightedPosition, cell->Name())) return;
  if (HeroIsWaitingInState(GameStates::OnHoldSpecialSkillsState)) {
    hero->InputSpecialSkillActivate();
  } else if (HeroIsWaitingInState(GameStates::OnHoldState)) {
    hero->InputDefaultMoveActivate();
  }
}

void ControlsGameScene::CheckForInput() {}

// Reads hero and, through its helpers, gameLogic_ without null checks, so call it only after
// HeroIsWaitingInState has returned true.
bool ControlsGameScene::FitsSpecialSkill(std::string_view cellName) {
  switch (hero->heroSpecialSkill) {
    case HeroSpecialSkillsList::stunSpark:
    case HeroSpecialSkillsList::lightningStrike:
      return IsLivingEnemyCell(cellName);
    case HeroSpecialSkillsList::stationary:
      return IsOfferedSquareCell(cellName);
    case HeroSpecialSkillsList::flashMove:
      return PickFlashMoveDirection(cellName);
    // A skill without a case above fits no cell, so pointing highlights nothing while it is
    // chosen. A new targeted skill needs its own case.
    default:
      return false;
  }
}

bool ControlsGameScene::IsLivingEnemyCell(std::string_view cellName) const {
  // Entries without an enemy and dead enemies are passed over, and an empty list gives false.
  return std::any_of(gameLogic_->enemiesInLevel.begin(), gameLogic_->enemiesInLevel.end(),
                     [cellName](const GameLogic::EnemyInLevel& entry) {
                       const EnemyBase* enemy = entry.enemyBase;
                       return enemy != nullptr && enemy->enemyIsAlive &&
                              IsNamed(enemy->enemyPosition, cellName);
                     });
}

bool ControlsGameScene::IsOfferedSquareCell(std::string_view cellName) const {
  // Slots may be null where no cell is offered; IsNamed skips them.
  const std::array<const platform::SceneObject*, 8> offered{hero->positionUp,
                                                            hero->positionDown,
                                                            hero->positionLeft,
                                                            hero->positionRight,
                                                            hero->cornerPositionUpLeft,
                                                            hero->cornerPositionUpRight,
                                                            hero->cornerPositionDownLeft,
                                                            hero->cornerPositionDownRight};
  return std::any_of(offered.begin(), offered.end(), [cellName](const platform::SceneObject* cell) {
    return IsNamed(cell, cellName);
  });
}

bool ControlsGameScene::IsOfferedStepCell(std::string_view cellName) const {
  return IsNamed(hero->positionUp, cellName) || IsNamed(hero->positionDown, cellName) ||
         IsNamed(hero->positionLeft, cellName) || IsNamed(hero->positionRight, cellName);
}

bool ControlsGameScene::PickFlashMoveDirection(std::string_view cellName) {
  using Direction = HeroSpecialSkillsCursorDirections;
  const std::array<std::pair<const platform::SceneObject*, Direction>, 4> sides{{
      {hero->positionUp, Direction::up},
      {hero->positionDown, Direction::down},
      {hero->positionLeft, Direction::left},
      {hero->positionRight, Direction::right},
  }};
  // The first match wins and ends the search. For the cell on the left, the up and down pairs
  // fail, the third matches and left is stored. Without a match the earlier direction stays as it
  // was.
  for (const auto& [cell, direction] : sides) {
    if (IsNamed(cell, cellName)) {
      hero->heroSpecialSkillCursorDirection = direction;
      return true;
    }
  }
  return false;
}

bool ControlsGameScene::HeroIsWaitingInState(GameStates state) const {
  // Both null checks must precede the member reads. Callers rely on a true result to dereference
  // hero and gameLogic_ freely.
  return hero != nullptr && gameLogic_ != nullptr && hero->heroIsAlive &&
         gameLogic_->gameState == state;
}

}  // namespace skarnwell
