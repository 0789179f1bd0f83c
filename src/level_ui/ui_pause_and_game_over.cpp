#include "level_ui/ui_pause_and_game_over.h"

#include "hero/hero.h"
#include "input/user_input.h"
#include "menus/saving_indicator.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "turn/game_logic.h"

namespace skarnwell {

// The menu itself comes later. Until then pausing does nothing, and the level end only does what
// the rest of the level relies on: the goal state, the saving icon for the results just stored,
// and the entries a finished level offers (play next in the first row, where resume would be).

void UIPauseAndGameOver::PauseUIActivate() {}

void UIPauseAndGameOver::GameOverUIActivate() {
  Owner().SetActive(true);  // so that its buttons take taps
  if (buttonReturn != nullptr) buttonReturn->SetActive(false);
  if (buttonPlayNext != nullptr) buttonPlayNext->SetActive(true);
  if (auto* gameLogic = GetEngine().FindComponent<GameLogic>("GameLogic")) {
    gameLogic->gameState = GameStates::OnGoalState;
  }
  SavingIndicator* indicator = savingIndicator != nullptr
                                   ? savingIndicator->GetComponentInChildren<SavingIndicator>(true)
                                   : GetEngine().FindObjectOfType<SavingIndicator>(true);
  if (indicator != nullptr) indicator->SavingIndicatorStart();
}

void UIPauseAndGameOver::PauseAndGameOverUIDeactivate() {}

void UIPauseAndGameOver::DeselectAllMenuButtons() {}

void UIPauseAndGameOver::InputPlayNextLevel() {
  if (hero != nullptr && UserInput::IsEnabled()) hero->InputPlayNextScene();
}

void UIPauseAndGameOver::InputPauseUIDeactivate() {
  if (hero != nullptr && UserInput::IsEnabled()) hero->InputPauseUIDeactivate();
}

void UIPauseAndGameOver::InputReloadScene() {
  if (hero != nullptr && UserInput::IsEnabled()) hero->InputReloadScene();
}

void UIPauseAndGameOver::InputTutorialUIActivate() {
  if (hero != nullptr && UserInput::IsEnabled()) hero->InputShowTutorialUI();
}

void UIPauseAndGameOver::InputMainMenuScene() {
  if (hero != nullptr && UserInput::IsEnabled()) hero->InputMainMenuScene();
}

}  // namespace skarnwell
