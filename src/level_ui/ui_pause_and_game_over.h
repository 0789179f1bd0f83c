#pragma once

#include <cstdint>
#include <string_view>

#include "platform/behaviour.h"
#include "turn/game_states.h"

namespace platform {
class SceneObject;
class TextLabel;
}  // namespace platform

namespace skarnwell {

class GameLogic;
class Hero;

// The pause menu and the level-end menu (one panel): the level's number and area, the three
// medals as saved, the beacon (lit at the level end) and four buttons in one column.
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

  // Resume (or play next) first, replay, tutorials, quit; down from quit wraps to the first.
  void setUpButtonsNavigationForPauseMenu();
  void setUpButtonNavigationForGameOverMenu();
  void CustomNavUpdate(platform::SceneObject* buttonNav, platform::SceneObject* buttonUp,
                       platform::SceneObject* buttonDown);

  void PauseAndGameOverGeneralSetup();
  // "Level 2 - 7" for level 17.
  void PauseAndGameOverUpdateLevelText();
  void PauseAndGameOverUpdateAreaName();
  // 1 to 5 by tens of levels; any other level number counts as area 1.
  int32_t AreaVerifier() const;

  void StartMenuAnimatons(bool onGameOverVerifier);
  void StartPauseAndGameOverAnimations(platform::SceneObject* animatorObject,
                                       std::string_view animationName);
  // The medals as saved for this level (at the level end, after the result was saved).
  void StartMedalsAnimations();
  void StartMenuButtonsAnimations();

  // Button relays to the hero, only while the input gate is open.
  void InputPlayNextLevel();
  void InputPauseUIDeactivate();
  void InputReloadScene();
  void InputTutorialUIActivate();
  void InputMainMenuScene();

 private:
  GameLogic* Logic() const;
  // Selects `first` as the menu opens and links the column around it.
  void SetUpNavigation(platform::SceneObject* first, platform::SceneObject* hidden);
};

}  // namespace skarnwell
