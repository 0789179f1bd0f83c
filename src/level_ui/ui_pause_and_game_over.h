#pragma once

#include "platform/behaviour.h"
#include "turn/game_states.h"

namespace platform {
class SceneObject;
class TextLabel;
}  // namespace platform

namespace skarnwell {

class Hero;

// The pause menu and the level-end menu (one panel). Stand-in: the fields and the operations the
// level calls; the menu itself comes later.
class UIPauseAndGameOver : public platform::Behaviour {
 public:
  platform::SceneObject* uiGeneral = nullptr;
  platform::SceneObject* uiMenuButtons = nullptr;
  platform::SceneObject* uiMedalsContainer = nullptr;
  platform::SceneObject* uiBeaconContainer = nullptr;
  platform::TextLabel* beaconStatusText = nullptr;
  platform::SceneObject* medal01 = nullptr;  // level finished
  platform::SceneObject* medal02 = nullptr;  // treasure
  platform::SceneObject* medal03 = nullptr;  // challenge
  platform::SceneObject* buttonPlayNext = nullptr;
  platform::SceneObject* buttonReturn = nullptr;
  platform::SceneObject* buttonReplay = nullptr;
  platform::SceneObject* buttonTutorial = nullptr;
  platform::SceneObject* buttonQuit = nullptr;
  platform::SceneObject* savingIndicator = nullptr;
  // The game-over state the game was in when paused, else None.
  GameStates pauseOnGameOverState = GameStates::None;
  Hero* hero = nullptr;

  // Opens as pause menu: OnPauseState, remembering a game-over state.
  void PauseUIActivate();
  // Opens as level-end menu: OnGoalState.
  void GameOverUIActivate();
  // Closes the panel.
  void PauseAndGameOverUIDeactivate();
  // Clears the selected look of every menu button.
  void DeselectAllMenuButtons();

  // Button relays to the hero, only while the input gate is open.
  void InputPlayNextLevel();
  void InputPauseUIDeactivate();
  void InputReloadScene();
  void InputTutorialUIActivate();
  void InputMainMenuScene();
};

}  // namespace skarnwell
