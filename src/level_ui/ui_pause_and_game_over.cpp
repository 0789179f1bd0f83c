/*
 * Opens and closes one panel in two roles. Opening switches the panel on, links and selects its
 * buttons, moves gameState, fills in the texts and last starts the animations; the order matters,
 * because the button animations look at which object is selected and which buttons are active.
 * Level texts and medals are read through GameLogic at each opening, so no copy of them is kept
 * here. The button handlers do no work of their own: they pass a press on to the hero while the
 * input gate is open.
 */
#include "level_ui/ui_pause_and_game_over.h"

#include <array>
#include <string>

#include "hero/hero.h"
#include "input/user_input.h"
#include "level_ui/panel_animations.h"
#include "level_ui/ui_game_scene.h"
#include "menus/saving_indicator.h"
#include "menus/ui_general_button.h"
#include "platform/engine.h"
#include "platform/event_system.h"
#include "platform/localization.h"
#include "platform/scene_object.h"
#include "platform/ui_button.h"
#include "platform/ui_text.h"
#include "turn/game_logic.h"

namespace skarnwell {

namespace {

constexpr const char* kAreaNameTable = "Strings_UILevelSelectionScreen";

// Three separate states count as game over; pausing in one of them is remembered so that the exact
// state is not lost.
bool IsGameOver(GameStates state) {
  return state == GameStates::OnGameOverState || state == GameStates::OnGameOverStateAlt ||
         state == GameStates::OnGameOverStateAlt2;
}

// Finds texts by child position, so the order of children under the parent is part of the
// contract: reordering them would send text to the wrong label. A null parent gives null, which
// callers must check.
platform::TextLabel* LabelAt(const platform::SceneObject* parent, std::size_t index) {
  return parent != nullptr ? platform::ComponentOf<platform::TextLabel>(parent->Child(index))
                           : nullptr;
}

}  // namespace

GameLogic* UIPauseAndGameOver::Logic() const {
  return GetEngine().FindComponent<GameLogic>("GameLogic");
}

void UIPauseAndGameOver::PauseUIActivate() {
  Owner().SetActive(true);
  setUpButtonsNavigationForPauseMenu();
  if (GameLogic* logic = Logic()) {
    // Has to run before the next line, which overwrites the state being remembered.
    if (IsGameOver(logic->gameState)) pauseOnGameOverState = logic->gameState;
    logic->gameState = GameStates::OnPauseState;
  }
  PauseAndGameOverGeneralSetup();
  StartMenuAnimatons(false);
  panel_kit::PlayPanelSound("UI_OptionsMenu_Start");
}

void UIPauseAndGameOver::GameOverUIActivate() {
  Owner().SetActive(true);
  // Must come before StartMenuAnimatons: it hides the button this role does not use and makes the
  // selection that StartMenuButtonsAnimations compares against.
  setUpButtonNavigationForGameOverMenu();
  // The tutorials window checks for this state when it opens, to know that closing should lead
  // back to the level-end menu and not to the pause.
  if (GameLogic* logic = Logic()) logic->gameState = GameStates::OnGoalState;
  SavingIndicator* indicator = platform::ComponentOf<SavingIndicator>(savingIndicator);
  if (indicator != nullptr) indicator->SavingIndicatorStart();
  PauseAndGameOverGeneralSetup();
  StartMenuAnimatons(true);
  panel_kit::PlayPanelSound("GameScene_LevelCompletedUIShow");
}

// Drops the selection along with the panel, so confirm cannot act on a button that is no longer
// shown. gameState is left as it is; setting the next state is up to the caller.
void UIPauseAndGameOver::PauseAndGameOverUIDeactivate() {
  Owner().SetActive(false);
  GetEngine().Events().SetSelectedObject(nullptr);
}

void UIPauseAndGameOver::DeselectAllMenuButtons() {
  if (uiMenuButtons == nullptr) return;
  for (std::size_t i = 0; i < uiMenuButtons->ChildCount(); ++i) {
    platform::SceneObject* button = uiMenuButtons->Child(i);
    // Passes over the button hidden for the current role, play next in the pause menu or return at
    // the level end.
    if (!button->ActiveInHierarchy()) continue;
    if (auto* look = button->GetComponent<UIGeneralButton>()) look->ButtonDeselectedActions();
  }
}

void UIPauseAndGameOver::setUpButtonsNavigationForPauseMenu() {
  SetUpNavigation(buttonReturn, buttonPlayNext);
}

void UIPauseAndGameOver::setUpButtonNavigationForGameOverMenu() {
  SetUpNavigation(buttonPlayNext, buttonReturn);
}

// Both roles share one column in which only the top button differs. Replay and quit are the two
// neighbours of that top button, so their links are rewritten at each opening; otherwise they
// could still point at the hidden one.
void UIPauseAndGameOver::SetUpNavigation(platform::SceneObject* first,
                                         platform::SceneObject* hidden) {
  if (hidden != nullptr) hidden->SetActive(false);
  if (first != nullptr) first->SetActive(true);
  platform::EventSystem& events = GetEngine().Events();
  // Clearing first makes the next call a real change of selection even if `first` was already
  // selected.
  events.SetSelectedObject(nullptr);
  events.SetSelectedObject(first);
  CustomNavUpdate(buttonReplay, first, buttonTutorial);
  CustomNavUpdate(buttonQuit, buttonTutorial, first);
}

void UIPauseAndGameOver::CustomNavUpdate(platform::SceneObject* buttonNav,
                                         platform::SceneObject* buttonUp,
                                         platform::SceneObject* buttonDown) {
  auto* button = platform::ComponentOf<platform::Button>(buttonNav);
  if (button == nullptr) return;
  button->SetNavigation(platform::NavigationDirection::Up, buttonUp);
  button->SetNavigation(platform::NavigationDirection::Down, buttonDown);
  // Left and right are cleared because the menu is a single column.
  button->SetNavigation(platform::NavigationDirection::Left, nullptr);
  button->SetNavigation(platform::NavigationDirection::Right, nullptr);
}

void UIPauseAndGameOver::PauseAndGameOverGeneralSetup() {
  PauseAndGameOverUpdateLevelText();
  PauseAndGameOverUpdateAreaName();
}

// Integer division groups the levels by ten: level 10 gives 9 / 10 + 1 = 1, level 11 gives 10 / 10
// + 1 = 2 and level 50 gives 49 / 10 + 1 = 5. A missing GameLogic reads as level 0 and so falls
// into area 1.
int32_t UIPauseAndGameOver::AreaVerifier() const {
  const GameLogic* logic = Logic();
  const int32_t level = logic != nullptr ? logic->levelNumber : 0;
  if (level < 1 || level > 50) return 1;
  return (level - 1) / 10 + 1;
}

void UIPauseAndGameOver::PauseAndGameOverUpdateLevelText() {
  platform::TextLabel* label = LabelAt(uiGeneral, 2);
  const GameLogic* logic = Logic();
  if (label == nullptr || logic == nullptr) return;
  const int32_t area = AreaVerifier();
  const std::string word =
      GetEngine().Strings().Text(UIGameScene::kStringTable, "UIGAMESCENE_INTRO_LEVEL");
  // The second number is the place within the area, 1 to 10: level 20 is area 2 and 20 - 10 = 10.
  // A level above 50 counts as area 1 and keeps its full number.
  label->SetText(word + " " + std::to_string(area) + " - " +
                 std::to_string(logic->levelNumber - 10 * (area - 1)));
}

void UIPauseAndGameOver::PauseAndGameOverUpdateAreaName() {
  if (platform::TextLabel* label = LabelAt(uiGeneral, 3)) {
    // The fixed "0" fits because AreaVerifier stays within 1 to 5, one digit.
    label->Bind(kAreaNameTable, "UILEVELSELECTION_NAME_AREA0" + std::to_string(AreaVerifier()));
  }
}

// The flag chooses just the beacon's animation and status text; everything else plays the same way
// in both roles.
void UIPauseAndGameOver::StartMenuAnimatons(bool onGameOverVerifier) {
  StartPauseAndGameOverAnimations(uiGeneral, "UIPauseAndGameOverGeneral_Start");
  StartPauseAndGameOverAnimations(uiMedalsContainer, "UIPauseAndGameOverMedalsContainer_Start");
  StartMedalsAnimations();
  StartMenuButtonsAnimations();
  StartPauseAndGameOverAnimations(uiBeaconContainer,
                                  onGameOverVerifier ? "UIPauseGameOverBeaconBackground_StartOn"
                                                     : "UIPauseGameOverBeaconBackground_StartOff");
  if (beaconStatusText != nullptr) {
    beaconStatusText->Bind(UIGameScene::kStringTable, onGameOverVerifier
                                                          ? "UIGAMESCENE_BEACON_STATUS_ON"
                                                          : "UIGAMESCENE_BEACON_STATUS_OFF");
  }
}

void UIPauseAndGameOver::StartPauseAndGameOverAnimations(platform::SceneObject* animatorObject,
                                                         std::string_view animationName) {
  panel_kit::RestartAnimation(animatorObject, animationName);
}

void UIPauseAndGameOver::StartMedalsAnimations() {
  GameLogic* logic = Logic();
  if (logic == nullptr) return;
  // The order here must match `medals` below, since both arrays are read with the same index.
  const std::array<bool, 3> earned{logic->MedalsSaveDataVerifierLevelFinished(),
                                   logic->MedalsSaveDataVerifierTreasure(),
                                   logic->MedalsSaveDataVerifierChallenge()};
  const std::array<platform::SceneObject*, 3> medals{medal01, medal02, medal03};
  for (std::size_t i = 0; i < medals.size(); ++i) {
    // Index 0 with its medal earned gives "UIPauseAndGameOverMedal01_Success".
    const std::string state = "UIPauseAndGameOverMedal0" + std::to_string(i + 1) +
                              (earned[i] ? "_Success" : "_NoSuccess");
    StartPauseAndGameOverAnimations(medals[i], state);
  }
}

void UIPauseAndGameOver::StartMenuButtonsAnimations() {
  if (uiMenuButtons == nullptr) return;
  const platform::SceneObject* selected = GetEngine().Events().SelectedObject();
  for (std::size_t i = 0; i < uiMenuButtons->ChildCount(); ++i) {
    platform::SceneObject* button = uiMenuButtons->Child(i);
    auto* look = button->GetComponent<UIGeneralButton>();
    if (!button->ActiveInHierarchy() || look == nullptr) continue;
    look->ButtonStartSetUp();
    // Matching is by name, not by pointer, so the buttons in this container need distinct names or
    // more than one would take the selected look.
    if (selected != nullptr && button->Name() == selected->Name()) {
      look->ButtonSelectedActions();
    } else {
      look->ButtonStartAnimation();
    }
  }
}

// With no hero or a closed input gate the press is dropped, not queued; the other relays below do
// the same.
void UIPauseAndGameOver::InputPlayNextLevel() {
  if (hero != nullptr && UserInput::IsEnabled()) hero->InputPlayNextScene();
}

void UIPauseAndGameOver::InputPauseUIDeactivate() {
  // The resume command acts in any state; its button only while the pause shows on top (not
  // under the tutorials opened from it, which would leave the window over a running level).
  const GameLogic* logic = Logic();
  if (logic == nullptr || logic->gameState != GameStates::OnPauseState) return;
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
