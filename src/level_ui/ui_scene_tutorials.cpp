/*
 * Runs the tutorials window: decides whether a level opens with one, pages through those unlocked
 * and hands control back on closing. Tutorials are numbered from 1 by counting entries in a list
 * of levels, once against saved progress and once against the current level. Two remembered
 * values, tutorialOnStartVerifier and gameStateVerifier, tell the closing sequence whether to
 * start the level's first turn or to return to the pause or level-end menu. Button handlers also
 * work out whether the pointer made the press, since keys and pads need extra feedback.
 */
#include "level_ui/ui_scene_tutorials.h"

#include <algorithm>

#include "input/user_input.h"
#include "level_ui/panel_animations.h"
#include "level_ui/ui_pause_and_game_over.h"
#include "menus/ui_game_canvas.h"
#include "menus/ui_general_button_corner.h"
#include "platform/engine.h"
#include "platform/event_system.h"
#include "platform/scene_object.h"
#include "platform/ui_button.h"
#include "platform/ui_text.h"
#include "progress/save_data.h"
#include "turn/game_logic.h"

namespace skarnwell {

namespace {

UIGeneralButtonCorner* CornerOf(const platform::SceneObject* button) {
  return platform::ComponentOf<UIGeneralButtonCorner>(button);
}

}  // namespace

GameLogic* UISceneTutorials::Logic() const {
  return GetEngine().FindComponent<GameLogic>("GameLogic");
}

// Returns true when it opened the window. Level 4 with 3 levels finished has tutorials 1, 2 and 4
// unlocked, so 3 against 3, and it opens. With 5 finished, level 6 counts too, 3 is less than 4,
// and a replay of level 4 starts without it.
bool UISceneTutorials::TutorialVerificationOnStart(int32_t levelSelected) {
  TutorialLevelsListPopulation();
  if (std::find(tutorialLevelsList.begin(), tutorialLevelsList.end(), levelSelected) ==
      tutorialLevelsList.end()) {
    return false;
  }
  TutorialUnlockedVerifier();
  CurrentTutorialVerifier();
  const int32_t unlocked = tutorialsUnlocked;
  const int32_t current = currentTutorial;
  // The counts were needed for the comparison alone; TutorialStartSetUp works them out again when
  // the window does open.
  tutorialsUnlocked = 0;
  currentTutorial = 0;
  if (current < unlocked) return false;
  TutorialStartSetUp(true);
  return true;
}

void UISceneTutorials::TutorialStartSetUp(bool OnStartVerifier) {
  GameLogic* logic = Logic();
  if (logic != nullptr && logic->gameState == GameStates::OnGoalState) {
    // Saved before gameState is overwritten below. Any other state is not recorded, and closing
    // then falls back to the pause.
    gameStateVerifier = GameStates::OnGoalState;
  }
  platform::EventSystem& events = GetEngine().Events();
  events.SetSelectedObject(nullptr);
  if (logic != nullptr) logic->gameState = GameStates::OnTutorialState;
  // Both counts must be ready before TutorialShow, which uses the unlocked count to choose its
  // layout and to show or hide back and next.
  TutorialUnlockedVerifier();
  CurrentTutorialVerifier();
  TutorialShow();
  // Opened from a menu, the window begins at the newest unlocked tutorial; at level start it
  // begins at the one belonging to the level.
  int32_t tutorial = tutorialsUnlocked;
  if (OnStartVerifier) {
    tutorial = currentTutorial;
    tutorialOnStartVerifier = true;
  }
  TutorialPopulateVerifier(tutorial, "Up");
  currentSelectedTutorial = tutorial;
  // Keys and pads close the window with confirm; the arrows reach back and next.
  events.SetSelectedObject(UISTButtonClose);
}

// True when progress has unlocked a tutorial beyond those the current level reaches: on level 4
// with 5 levels finished, 3 is less than 4. Leaves both counts at zero, so they must be computed
// again before use.
bool UISceneTutorials::VerifyCurrentUnlockedTutorial() {
  TutorialLevelsListPopulation();
  TutorialUnlockedVerifier();
  CurrentTutorialVerifier();
  const bool later = currentTutorial < tutorialsUnlocked;
  tutorialsUnlocked = 0;
  currentTutorial = 0;
  return later;
}

void UISceneTutorials::TutorialLevelsListPopulation() {
  // Filled once per level scene, however often the level asks.
  if (!tutorialLevelsList.empty()) return;
  // The position in this list is the tutorial's number, so inserting a level shifts the numbers of
  // all later ones.
  tutorialLevelsList = {1, 2, 4, 6, 11, 14, 16, 25, 31, 41};
}

void UISceneTutorials::TutorialUnlockedVerifier() {
  TutorialLevelsListPopulation();
  const int32_t finished = SaveData::ReturnTotalLevelsFinished(GetEngine().Store());
  tutorialsUnlocked = static_cast<int32_t>(
      std::count_if(tutorialLevelsList.begin(), tutorialLevelsList.end(),
                    [finished](int32_t level) { return level <= finished + 1; }));
}

// Counts the list entries up to the current level, so levels between entries keep the latest one:
// level 12 gives 5, for 1, 2, 4, 6 and 11. Without GameLogic the level is 0 and so is the result.
void UISceneTutorials::CurrentTutorialVerifier() {
  TutorialLevelsListPopulation();
  const GameLogic* logic = Logic();
  const int32_t level = logic != nullptr ? logic->levelNumber : 0;
  currentTutorial =
      static_cast<int32_t>(std::count_if(tutorialLevelsList.begin(), tutorialLevelsList.end(),
                                         [level](int32_t entry) { return entry <= level; }));
}

void UISceneTutorials::TutorialShow() {
  Owner().SetActive(true);
  TutorialUIGeneralAnimations(UISTHeader, "UIHeader_Open");
  TutorialUIGeneralAnimations(UISTFooter, "UIFooter_Open");
  panel_kit::PlayPanelSound("UI_OptionsMenu_Start");
  // With a single tutorial there is nothing to page to, so back and next are hidden and another
  // opening animation is used.
  if (tutorialsUnlocked > 1) {
    TutorialUIGeneralAnimations(&Owner(), "TutorialsUI_Start");
    TutorialUIGeneralButtonsStartAnimations(UISTButtonNext);
    TutorialUIGeneralButtonsStartAnimations(UISTButtonBack);
  } else {
    TutorialUIGeneralAnimations(&Owner(), "TutorialsUI_StartAlt");
    HideNextAndBackButtons();
  }
  TutorialUIGeneralButtonsStartAnimations(UISTButtonClose);
}

void UISceneTutorials::TutorialUIGeneralAnimations(platform::SceneObject* uiElement,
                                                   const std::string& animationName) {
  panel_kit::RestartAnimation(uiElement, animationName);
}

void UISceneTutorials::HideNextAndBackButtons() {
  if (UISTButtonNext != nullptr) UISTButtonNext->SetActive(false);
  if (UISTButtonBack != nullptr) UISTButtonBack->SetActive(false);
}

void UISceneTutorials::TutorialUIGeneralButtonsStartAnimations(platform::SceneObject* uiButton) {
  if (uiButton == nullptr) return;
  uiButton->SetActive(true);
  if (UIGeneralButtonCorner* look = CornerOf(uiButton)) {
    look->ButtonStartSetUp();
    look->ButtonStartAnimation();
  }
}

// clickVerifier is true for a pointer press. Keys and pads pass false and get the pressed
// animation played for them here.
void UISceneTutorials::TutorialNext(bool clickVerifier) {
  TutorialUnlockedVerifier();
  if (tutorialsUnlocked <= 1) return;
  if (!clickVerifier) {
    if (UIGeneralButtonCorner* look = CornerOf(UISTButtonNext)) look->ButtonOnPressedAnimation();
  }
  ++currentSelectedTutorial;
  // Wraps round: with 4 unlocked, next on 4 makes 5 and goes to 1.
  if (currentSelectedTutorial > tutorialsUnlocked) currentSelectedTutorial = 1;
  TutorialPopulateVerifier(currentSelectedTutorial, "Right");
}

void UISceneTutorials::TutorialBack(bool clickVerifier) {
  TutorialUnlockedVerifier();
  if (tutorialsUnlocked <= 1) return;
  if (!clickVerifier) {
    if (UIGeneralButtonCorner* look = CornerOf(UISTButtonBack)) look->ButtonOnPressedAnimation();
  }
  --currentSelectedTutorial;
  // The wrap in the other direction: back on 1 makes 0 and goes to the last unlocked tutorial.
  if (currentSelectedTutorial <= 0) currentSelectedTutorial = tutorialsUnlocked;
  TutorialPopulateVerifier(currentSelectedTutorial, "Left");
}

void UISceneTutorials::TutorialClose(bool clickVerifier) {
  if (UIGeneralButtonCorner* look = CornerOf(UISTButtonClose)) look->ButtonOnClickAnimation();
  StartSequence(TutorialCloseActions(clickVerifier));
}

platform::Sequence UISceneTutorials::TutorialCloseActions(bool clickVerifier) {
  if (!clickVerifier) {
    if (UIGeneralButtonCorner* look = CornerOf(UISTButtonClose)) look->ButtonOnPressedAnimation();
  }
  // The window stays up this long so that the button's animation can be seen before anything is
  // taken away.
  co_await platform::WaitSeconds{0.2f};
  platform::SceneObject* titleObject = UISTHeader != nullptr ? UISTHeader->Child(1) : nullptr;
  if (auto* title = platform::ComponentOf<platform::TextLabel>(titleObject)) {
    // Makes the title fully transparent while keeping its colour. It is found by position, as the
    // header's second child.
    title->SetColor(title->GetColor().WithAlpha(0));
  }
  platform::EventSystem& events = GetEngine().Events();
  // The window's own buttons are going away; none of them may stay selected.
  events.SetSelectedObject(nullptr);
  GameLogic* logic = Logic();
  // At level start there is no menu underneath, so the level goes on; otherwise the menu that
  // opened the window gets its state back. For the pause this matters, as its resume button acts
  // only in OnPauseState.
  if (tutorialOnStartVerifier) {
    tutorialOnStartVerifier = false;
    if (logic != nullptr) {
      logic->gameState = GameStates::OnStartState;
      // The hero's steps, and the cells woken so the first turn can be tapped.
      logic->FirstTurnOffer();
    }
  } else {
    if (logic != nullptr) {
      logic->gameState = gameStateVerifier == GameStates::OnGoalState ? GameStates::OnGoalState
                                                                      : GameStates::OnPauseState;
    }
    // Cleared so that a later opening from the pause does not return to OnGoalState.
    gameStateVerifier = GameStates::None;
    // Keys and pads need a selected object to move from, so they land on the button that opened
    // the window. After a pointer press nothing is selected.
    if (!clickVerifier) {
      const auto* canvas = GetEngine().FindComponent<UIGameCanvas>("UIGameCanvas");
      auto* menu = canvas != nullptr
                       ? platform::ComponentOf<UIPauseAndGameOver>(canvas->UIPauseAndGameOver)
                       : nullptr;
      if (menu != nullptr) events.SetSelectedObject(menu->buttonTutorial);
    }
  }
  Owner().SetActive(false);
}

// Judged by hover alone: a press counts as the pointer's if the pointer rests on that button at
// that moment, whichever device sent it.
bool UISceneTutorials::PressedByPointer(const platform::SceneObject* button) const {
  return button != nullptr && GetEngine().Events().HoveredObject() == button;
}

void UISceneTutorials::InputTutorialNext() {
  if (UserInput::IsEnabled()) TutorialNext(PressedByPointer(UISTButtonNext));
}

void UISceneTutorials::InputTutorialBack() {
  if (UserInput::IsEnabled()) TutorialBack(PressedByPointer(UISTButtonBack));
}

void UISceneTutorials::InputTutorialClose() {
  if (UserInput::IsEnabled()) TutorialClose(PressedByPointer(UISTButtonClose));
}

}  // namespace skarnwell
