/*
 * Routes one pressed key to whatever should answer it: a menu scene, the level's hero, an open
 * window or the event system's selected object. HandleKey tests the input gate and looks the level
 * up afresh, so no pointer is kept from one press to the next. Directions and confirm then choose
 * by the game state and fall back to plain navigation or submit, while the remaining keys need a
 * hero. A release takes a shorter path that skips the gate.
 */
#include "input/keyboard_controls.h"

#include "board/threat_marks_display.h"
#include "hero/hero.h"
#include "input/controls_swipe_game_scene.h"
#include "input/user_input.h"
#include "level_ui/ui_pause_and_game_over.h"
#include "level_ui/ui_scene_interstitials.h"
#include "level_ui/ui_scene_tutorials.h"
#include "menus/menu_screen.h"
#include "platform/engine.h"
#include "platform/event_system.h"
#include "platform/ui_button.h"
#include "turn/game_logic.h"
#include "turn/game_states.h"

namespace skarnwell {

namespace {

struct Level {
  GameLogic* gameLogic = nullptr;
  Hero* hero = nullptr;
  ControlsSwipeGameScene* swipes = nullptr;
};

Level FindLevel(platform::Engine& engine) {
  Level level;
  level.gameLogic = engine.FindComponent<GameLogic>("GameLogic");
  // The hero is reached only through the game logic, so a non-null hero also means a non-null
  // gameLogic. HandleConfirm relies on this when it tests the hero alone.
  if (level.gameLogic != nullptr) level.hero = level.gameLogic->hero;
  level.swipes = engine.FindObjectOfType<ControlsSwipeGameScene>();
  return level;
}

platform::NavigationDirection NavigationOf(GameKey key) {
  switch (key) {
    case GameKey::Up:
      return platform::NavigationDirection::Up;
    case GameKey::Down:
      return platform::NavigationDirection::Down;
    case GameKey::Left:
      return platform::NavigationDirection::Left;
    // Stands for Right: HandleKey sends only the four directions this way. The default in
    // CursorDirectionOf and in StepLikeSwipe works the same.
    default:
      return platform::NavigationDirection::Right;
  }
}

HeroSpecialSkillsCursorDirections CursorDirectionOf(GameKey key) {
  switch (key) {
    case GameKey::Up:
      return HeroSpecialSkillsCursorDirections::up;
    case GameKey::Down:
      return HeroSpecialSkillsCursorDirections::down;
    case GameKey::Left:
      return HeroSpecialSkillsCursorDirections::left;
    default:
      return HeroSpecialSkillsCursorDirections::right;
  }
}

// A direction key in a waiting level steps the hero exactly as a swipe that way would.
void StepLikeSwipe(const Level& level, GameKey key) {
  // The hero and the swipe controls are used unchecked here, so the caller must have tested both,
  // as HandleDirection does.
  Hero& hero = *level.hero;
  switch (key) {
    case GameKey::Up:
      level.swipes->MoveHeroOnSwipe(hero.moveUpAvailable, hero.positionUp);
      break;
    case GameKey::Down:
      level.swipes->MoveHeroOnSwipe(hero.moveDownAvailable, hero.positionDown);
      break;
    case GameKey::Left:
      level.swipes->MoveHeroOnSwipe(hero.moveLeftAvailable, hero.positionLeft);
      break;
    default:
      level.swipes->MoveHeroOnSwipe(hero.moveRightAvailable, hero.positionRight);
      break;
  }
}

void HandleDirection(platform::Engine& engine, const Level& level, GameKey key) {
  // Without game logic the state counts as None, which matches no branch below, so the key ends as
  // plain navigation.
  const GameStates state =
      level.gameLogic != nullptr ? level.gameLogic->gameState : GameStates::None;
  if (state == GameStates::OnHoldState && level.hero != nullptr && level.swipes != nullptr) {
    StepLikeSwipe(level, key);
    return;
  }
  if (state == GameStates::OnHoldSpecialSkillsState && level.hero != nullptr) {
    level.hero->HeroSpecialSkillCursorLayoutVerifier(CursorDirectionOf(key));
    return;
  }
  // Unlike the two branches above, this one and the pause or goal branch do not return: the hero
  // is told first, and the same key then still goes to Navigate.
  if (state == GameStates::OnHoldSpecialSkillUIState && level.hero != nullptr) {
    level.hero->InputReselectFromNavigationSpecialSkillUI(
        KeyboardControls::SkillPanelDirection(key));
  } else if ((state == GameStates::OnPauseState || state == GameStates::OnGoalState) &&
             level.hero != nullptr) {
    level.hero->InputReselectFromNavigationPauseAndGameOverUI();
  }
  engine.Events().Navigate(NavigationOf(key));
}

void HandleConfirm(platform::Engine& engine, const Level& level) {
  const GameStates state =
      level.gameLogic != nullptr ? level.gameLogic->gameState : GameStates::None;
  // A waiting level takes confirm as an order only when a cell is highlighted. Without one, the
  // press goes on to the selected object through Submit.
  if (level.hero != nullptr && level.gameLogic->highlightedPosition != nullptr) {
    if (state == GameStates::OnHoldState) {
      level.hero->InputDefaultMoveActivate();
      return;
    }
    if (state == GameStates::OnHoldSpecialSkillsState) {
      level.hero->InputSpecialSkillActivate();
      return;
    }
  }
  // With nothing selected (the window was opened by pointer), confirm still closes a tutorial
  // and turns a story page.
  if (engine.Events().SelectedObject() == nullptr) {
    if (state == GameStates::OnTutorialState) {
      if (auto* tutorials = engine.FindObjectOfType<UISceneTutorials>()) {
        tutorials->TutorialClose(false);
      }
      // Returns even when no tutorial window was found, so in this state a confirm with nothing
      // selected is used up and does not reach Submit. The story branch does the same.
      return;
    }
    if (state == GameStates::OnInterstitialState) {
      if (auto* story = engine.FindObjectOfType<UISceneInterstitials>()) {
        story->InputInterstitialNext();
      }
      return;
    }
  }
  engine.Events().Submit();
}

// Back closes the window on top: the tutorials, or the pause menu (resume). False elsewhere.
bool CloseWindowOnBack(platform::Engine& engine, const Level& level) {
  // The result depends on the state alone: true is returned even if the window's component is not
  // found, and HandleKey then leaves out InputCancel.
  const GameStates state =
      level.gameLogic != nullptr ? level.gameLogic->gameState : GameStates::None;
  if (state == GameStates::OnTutorialState) {
    if (auto* tutorials = engine.FindObjectOfType<UISceneTutorials>())
      tutorials->TutorialClose(false);
    return true;
  }
  if (state == GameStates::OnPauseState) {
    if (auto* menu = engine.FindObjectOfType<UIPauseAndGameOver>()) menu->InputPauseUIDeactivate();
    return true;
  }
  return false;
}

void HoldThreatKey(platform::Engine& engine, bool held) {
  auto* marks = engine.FindComponent<ThreatMarksDisplay>(ThreatMarksDisplay::kObjectName);
  if (marks != nullptr) marks->HoldKey(held);
}

}  // namespace

// Numbers run clockwise from up, so Left gives 4. A key that is not a direction gives 0.
int KeyboardControls::SkillPanelDirection(GameKey key) {
  switch (key) {
    case GameKey::Up:
      return 1;
    case GameKey::Right:
      return 2;
    case GameKey::Down:
      return 3;
    case GameKey::Left:
      return 4;
    default:
      return 0;
  }
}

void KeyboardControls::HandleKey(platform::Engine& engine, GameKey key) {
  // While the gate is closed a press is dropped, not queued for later.
  if (!UserInput::IsEnabled()) return;
  const Level level = FindLevel(engine);
  // A menu scene decides for itself what each key means on the screen it shows.
  if (level.gameLogic == nullptr) {
    // With neither game logic nor a menu screen, the key goes on: directions still navigate and
    // confirm still submits, but the other keys stop at the hero test below.
    if (auto* menu = engine.FindObjectOfType<MenuScreen>()) {
      menu->OnMenuKey(key);
      return;
    }
  }
  switch (key) {
    case GameKey::Up:
    case GameKey::Down:
    case GameKey::Left:
    case GameKey::Right:
      HandleDirection(engine, level, key);
      return;
    case GameKey::Confirm:
      HandleConfirm(engine, level);
      return;
    default:
      break;
  }
  // Directions and confirm have returned by now, since they have a use without a hero. The keys
  // below do nothing without one, the threat key included.
  if (level.hero == nullptr) return;
  switch (key) {
    case GameKey::Back:
      // A window on top takes Back first; the hero's cancel runs only when the state has no window
      // to close.
      if (!CloseWindowOnBack(engine, level)) level.hero->InputCancel();
      break;
    case GameKey::Undo:
      level.hero->InputUndo();
      break;
    case GameKey::Pause:
      level.hero->InputPause();
      break;
    case GameKey::Skills:
      level.hero->InputSpecialSkillUIActivate();
      break;
    case GameKey::Threats:
      HoldThreatKey(engine, true);
      break;
    default:
      break;
  }
}

// The gate is not tested here. If it closed while the threat key was down, a tested release would
// be dropped and the marks would stay held.
void KeyboardControls::HandleKeyRelease(platform::Engine& engine, GameKey key) {
  if (key == GameKey::Threats) HoldThreatKey(engine, false);
}

}  // namespace skarnwell
