#include "level_ui/ui_pause_and_game_over.h"

namespace skarnwell {

void UIPauseAndGameOver::PauseUIActivate() {}

void UIPauseAndGameOver::GameOverUIActivate() {}

void UIPauseAndGameOver::PauseAndGameOverUIDeactivate() {}

void UIPauseAndGameOver::DeselectAllMenuButtons() {}

void UIPauseAndGameOver::InputPlayNextLevel() {}

void UIPauseAndGameOver::InputPauseUIDeactivate() {}

void UIPauseAndGameOver::InputReloadScene() {}

void UIPauseAndGameOver::InputTutorialUIActivate() {}

void UIPauseAndGameOver::InputMainMenuScene() {}

}  // namespace skarnwell
