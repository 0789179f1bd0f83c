/*
 * Turns a single-finger stroke into one step of the hero. Update polls the touch each frame; the
 * start position and time are kept in fields because a stroke begins and ends in different frames.
 * On release the stroke passes through the time and length limits, then the choice of direction,
 * and finally the check that this step is offered.
 */
#include "input/controls_swipe_game_scene.h"

#include <cmath>

#include "hero/hero.h"
#include "input/user_input.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/touch_input.h"
#include "turn/game_logic.h"

namespace skarnwell {

void ControlsSwipeGameScene::Start() {
  if (platform::SceneObject* heroObject = GetEngine().FindObject("Hero")) {
    hero = heroObject->GetComponent<Hero>();
  }
  if (platform::SceneObject* logicObject = GetEngine().FindObject("GameLogic")) {
    gameLogic_ = logicObject->GetComponent<GameLogic>();
  }
}

void ControlsSwipeGameScene::Update() {
  if (UserInput::IsEnabled()) CheckForSwipes();
}

void ControlsSwipeGameScene::CheckForSwipes() {
  const platform::TouchInput& touches = GetEngine().Touch();
  // The hold check also proves hero non-null, which MoveTowards relies on when it reads the hero's
  // cells.
  if (!HeroIsOnHold() || touches.TouchCount() == 0) return;
  const platform::TouchPoint touch = touches.Touch(0);
  // Both coordinates in screen widths, so a vertical swipe is as long as a horizontal one.
  const float width = static_cast<float>(GetEngine().GetScreen().width);
  // Guards the divisions below against a zero width.
  if (width <= 0) return;
  const platform::Vector2 position{touch.position.x / width, touch.position.y / width};
  const float now = static_cast<float>(GetTime().TimeSinceStart());
  if (touch.phase == platform::TouchPhase::Began) {
    startPos = position;
    startTime = now;
  } else if (touch.phase == platform::TouchPhase::Ended) {
    EndSwipe(position, now - startTime);
  }
}

void ControlsSwipeGameScene::MoveHeroOnSwipe(bool moveDirectionVerifier,
                                             platform::SceneObject* movePosition) {
  if (!moveDirectionVerifier || movePosition == nullptr || !HeroIsOnHold()) return;
  // The activation takes no cell, so the target has to be highlighted first.
  hero->HighlightPosition(movePosition);
  hero->InputDefaultMoveActivate();
}

bool ControlsSwipeGameScene::HeroIsOnHold() const {
  return hero != nullptr && gameLogic_ != nullptr && hero->heroIsAlive &&
         gameLogic_->gameState == GameStates::OnHoldState;
}

void ControlsSwipeGameScene::EndSwipe(platform::Vector2 endPos, float elapsed) {
  if (elapsed > MAX_SWIPE_TIME + kLimitSlack) return;
  const platform::Vector2 delta = endPos - startPos;
  // On a screen 1000 wide, a stroke of (60, 80) becomes (0.06, 0.08) with length 0.1, which just
  // counts.
  if (delta.Length() < MIN_SWIPE_DISTANCE - kLimitSlack) return;
  MoveTowards(delta);
}

void ControlsSwipeGameScene::MoveTowards(platform::Vector2 delta) {
  // Equal lengths differ by rounding only; the slack keeps such a diagonal vertical.
  if (std::abs(delta.x) > std::abs(delta.y) + kLimitSlack) {
    // delta.x cannot be zero here, so the else branch is strictly leftward.
    if (delta.x > 0) {
      MoveHeroOnSwipe(hero->moveRightAvailable, hero->positionRight);
    } else {
      MoveHeroOnSwipe(hero->moveLeftAvailable, hero->positionLeft);
    }
  } else if (delta.y > 0) {
    // A diagonal of (0.1, 0.1) lands here and steps up.
    MoveHeroOnSwipe(hero->moveUpAvailable, hero->positionUp);
  } else {
    MoveHeroOnSwipe(hero->moveDownAvailable, hero->positionDown);
  }
}

}  // namespace skarnwell
