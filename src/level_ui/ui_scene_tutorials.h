#pragma once

#include <cstdint>
#include <vector>

#include "level_ui/scene_tutorials.h"
#include "platform/sequence.h"
#include "turn/game_states.h"

namespace platform {
class SceneObject;
}

namespace skarnwell {

class GameLogic;

// The tutorial window: opens by itself at the start of a tutorial level (when no later tutorial is
// unlocked yet) and from the pause and level-end menu, where it pages through every tutorial
// unlocked so far; closing hands the game state back.
class UISceneTutorials : public SceneTutorials {
 public:
  platform::SceneObject* UISTPanelsContainer = nullptr;
  platform::SceneObject* UISTHeader = nullptr;  // child 1: the title label
  platform::SceneObject* UISTFooter = nullptr;
  platform::SceneObject* UISTButtonBack = nullptr;
  platform::SceneObject* UISTButtonNext = nullptr;
  platform::SceneObject* UISTButtonClose = nullptr;
  int32_t tutorialsUnlocked = 0;
  int32_t currentTutorial = 0;
  int32_t currentSelectedTutorial = 0;
  bool tutorialOnStartVerifier = false;
  // OnGoalState when opened from the level-end menu, else None.
  GameStates gameStateVerifier = GameStates::None;
  std::vector<int32_t> tutorialLevelsList;

  // 2.5 s into the level: opens the level's tutorial when it is due; true when it opened.
  bool TutorialVerificationOnStart(int32_t levelSelected);
  // Opens the window: at level start with the level's tutorial, from the menus with the newest.
  void TutorialStartSetUp(bool OnStartVerifier);
  // True when a later tutorial than the current level's is unlocked.
  bool VerifyCurrentUnlockedTutorial();

  void TutorialLevelsListPopulation();
  // Tutorials whose level is at most one past the unbroken run of won levels.
  void TutorialUnlockedVerifier();
  // Tutorials whose level is at most the current level.
  void CurrentTutorialVerifier();
  void TutorialShow();
  void TutorialUIGeneralAnimations(platform::SceneObject* uiElement,
                                   const std::string& animationName);
  void HideNextAndBackButtons();
  void TutorialUIGeneralButtonsStartAnimations(platform::SceneObject* uiButton);

  // Paging wraps round the unlocked tutorials; false: a command other than a click (adds the
  // button's pressed look).
  void TutorialNext(bool clickVerifier);
  void TutorialBack(bool clickVerifier);
  void TutorialClose(bool clickVerifier);
  platform::Sequence TutorialCloseActions(bool clickVerifier);

  // Button relays, only while the input gate is open. A press that is not the pointer's (the
  // keyboard's or pad's confirm on the selected button) counts as other input.
  void InputTutorialNext();
  void InputTutorialBack();
  void InputTutorialClose();

 protected:
  platform::SceneObject* PanelsContainer() const override { return UISTPanelsContainer; }
  platform::SceneObject* Header() const override { return UISTHeader; }

 private:
  GameLogic* Logic() const;
  bool PressedByPointer(const platform::SceneObject* button) const;
};

}  // namespace skarnwell
