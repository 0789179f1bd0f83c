/*
 * Carries out the enemy phase for walking enemies: choose a target cell, find clashes, glide, then
 * settle the result or walk back. EnemyStartMoveActions records each mover's target, and the last
 * mover in GameLogic's list triggers the clash search and then the glides, so movers have to be
 * called in list order. A glide that ends normally occupies the cell, checks for the hero and the
 * stun spark, and reports to GameLogic; a bumped one passes to EnemyMoveToPointAfterBeingBumped,
 * which may push further movers back. The four histories gain one entry per phase, with the facing
 * written last.
 */
#include "enemies/enemy_moving.h"

#include <algorithm>
#include <string>

#include "board/move_point.h"
#include "enemies/enemy_proyectile.h"
#include "hero/hero.h"
#include "level_ui/defeat_causes.h"
#include "level_ui/ui_game_scene.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/time.h"
#include "turn/game_logic.h"

namespace skarnwell {

using platform::NextFixedStep;
using platform::SceneObject;
using platform::Sequence;
using platform::Vector3;
using platform::WaitSeconds;
using Facing = EnemyFacingDirections;

namespace {

// Courses per second, not distance: at 5 a glide lasts about 1/5 s, however far apart the two
// cells are.
constexpr float kMoveSpeed = 5;
// The step's animation runs this long before the mover starts to glide.
constexpr float kMoveLeadSeconds = 0.24f;
// A mover waits for the hero's bump reaction before it starts.
constexpr float kHeroBumpWaitSeconds = 0.5f;
constexpr float kHeroDefeatDelay = 0.2f;
constexpr std::string_view kMovementSound = "Enemy_Movement_01";

// A null on either side counts as a different place, so callers may go on to use the cell once
// this has returned true.
bool SamePlace(const SceneObject* a, const SceneObject* b) {
  return a != nullptr && b != nullptr &&
         platform::IsSamePosition(a->WorldPosition(), b->WorldPosition());
}

void Occupy(SceneObject* cell, SceneObject* enemy) {
  if (auto* point = platform::ComponentOf<MovePoint>(cell)) point->enemyAtPosition = enemy;
}

template <class T>
void PopNewest(std::vector<T>& history) {
  // The first entry is kept, so back() stays valid for the walk back.
  if (history.size() > 1) history.pop_back();
}

}  // namespace

template <class F>
void EnemyMoving::ForEachMover(F&& action) const {
  if (gameLogic == nullptr) return;
  for (const GameLogic::EnemyInLevel& entry : gameLogic->enemiesInLevel) {
    if (entry.enemyMoving != nullptr) action(*entry.enemyMoving);
  }
}

// Dead and stationed movers count as well, so they too have to go through EnemyMovingActions.
// Without a GameLogic the answer is false, and no glide is started.
bool EnemyMoving::IsLastMover() const {
  const EnemyMoving* last = nullptr;
  ForEachMover([&](const EnemyMoving& mover) { last = &mover; });
  return last == this;
}

void EnemyMoving::Start() {
  // References that were already assigned are kept; the search by name only fills the gaps.
  if (gameLogic == nullptr) gameLogic = GetEngine().FindComponent<GameLogic>("GameLogic");
  if (hero == nullptr) hero = GetEngine().FindComponent<Hero>("Hero");
  EnemySetUp();
}

void EnemyMoving::EnemySetUp() {
  // The base set-up comes first because the idle animation needs the name and player, and the
  // history needs the start cell.
  EnemyBaseSetUp();
  EnemyMovingSetUpProperties();
  if (gameLogic != nullptr) gameLogic->RegisterEnemy(this, GameLogic::kEnemyMoving);
  // A projectile's sprite is never flipped here. For the others an unflipped sprite faces right.
  if (!enemyProyectile) {
    if (platform::SpriteRenderer* sprite = EnemySprite()) {
      sprite->SetFlipX(enemyFacingDirection == Facing::facingLeft);
    }
  }
  if (enemyEnergyPoint) EnemyEnegryIndicator();
  if (enemyProyectile) enemyProyectileObject = Owner().GetComponent<EnemyProyectile>();
  StartSequence(EnemyAnimationController("Idle", "", "", 0));
  EnemyHistoryStart();
}

void EnemyMoving::EnemyMovingSetUpProperties() {
  enemyIsStatic = false;
  enemyCanStation = true;
  if (!IsEnemyType(enemyType)) return;
  // The traits can only switch these flags on; a flag already set on the enemy is kept.
  enemyProyectile = enemyProyectile || TraitsOf(enemyType).enemyProyectile;
  enemyJumps = enemyJumps || TraitsOf(enemyType).enemyJumps;
}

// Resets the choice before the directions for a new phase are filled in. EnemyStartMoveActions
// looks at a cell only when its flag is set, so a cell left over from earlier does no harm. The
// result is null when the current cell has no MovePoint.
MovePoint* EnemyMoving::EnemyGetAvailablePositions() {
  moveRightAvailable = moveLeftAvailable = moveUpAvailable = moveDownAvailable = false;
  positionRight = positionLeft = nullptr;
  currentAvailablePositions = platform::ComponentOf<MovePoint>(enemyPosition);
  return currentAvailablePositions;
}

// The order of the tests is the priority: left, right, down, up. With left and down both open the
// mover goes left. With none open the target stays null, and EnemyMovingActions treats the mover
// as held.
void EnemyMoving::EnemyStartMoveActions() {
  SceneObject* target = nullptr;
  platform::SpriteRenderer* sprite = EnemySprite();
  if (moveLeftAvailable) {
    if (sprite != nullptr) sprite->SetFlipX(true);
    target = positionLeft;
  } else if (moveRightAvailable) {
    if (sprite != nullptr) sprite->SetFlipX(false);
    target = positionRight;
  } else if (moveDownAvailable) {
    target = positionDown;
  } else if (moveUpAvailable) {
    target = positionUp;
  }
  EnemyMovingActions(target);
}

void EnemyMoving::EnemyMovingActions(SceneObject* position) {
  // A dead mover still adds a full entry, so its history stays as long as that of the living. Its
  // facing is written here because no glide will follow.
  if (!enemyIsAlive) {
    enemyTrackedPositions.push_back(enemyPosition);
    enemyTrackedIsAlive.push_back(false);
    enemyTrackedIsStunnedStage.push_back(0);
    enemyTrackedFacingDirections.push_back(enemyFacingDirection);
  } else if (enemyStationed) {
    enemyTrackedPositions.push_back(enemyPosition);
    enemyTrackedIsAlive.push_back(true);
    enemyTrackedIsStunnedStage.push_back(enemyIsStunnedStage);
    enemyTrackedFacingDirections.push_back(enemyFacingDirection);
    // A stationed mover gets no glide and never reaches EnemyReportMoved, so it calls the turn
    // logic here.
    if (gameLogic != nullptr) gameLogic->EnemyLateStateVerifier();
    Occupy(enemyPosition, enemyObject);
  } else if (enemyIsStunnedStage != 0 || enemyIsStucked || position == nullptr) {
    // The facing entry follows when its (zero-length) move ends.
    enemyTrackedPositions.push_back(enemyPosition);
    enemyTrackedIsAlive.push_back(true);
    enemyTrackedIsStunnedStage.push_back(enemyIsStunnedStage);
    Occupy(enemyPosition, enemyObject);
  } else {
    // The target cell is taken only when the move ends.
    lastPosition = &Owner();
    // enemyPosition runs ahead of the object from here on. The clash search compares these
    // targets, and the glide then brings the object to its own.
    enemyPosition = position;
    enemyTrackedPositions.push_back(position);
    enemyTrackedIsAlive.push_back(true);
    enemyTrackedIsStunnedStage.push_back(0);
  }
  // Clashes can be judged only when all movers have set their targets; an earlier search would
  // compare new targets with old cells.
  if (IsLastMover()) EnemyActionsAfterEnemyPositionsUpdate();
}

void EnemyMoving::EnemyActionsAfterEnemyPositionsUpdate() {
  ForEachMover([](EnemyMoving& mover) { mover.EnemyBumpPositionsVerifier(); });
}

Sequence EnemyMoving::EnemyMoveToPointAnimation(SceneObject* objectToMove, Vector3 a, Vector3 b,
                                                float speed, bool enemyBumped) {
  // Decided before the glide from the two target cells, so the attack animation can start while
  // the mover is still on its way.
  const bool attacking = EnemyAttackVerifier();
  const bool free = enemyIsStunnedStage <= 0;
  // A stuck or stunned mover skips both branches below: no animation, no lead time, just a glide
  // from its place to its own cell.
  const bool active = free && !enemyIsStucked;
  if (attacking && free && enemyBumped && hero != nullptr && !hero->heroInBump) {
    hero->StartSequence(hero->HeroBumpedActions());
  }
  if (attacking && active && !enemyBumped) {
    StartSequence(EnemyEnergyPulseHideObject(true));
    EnemyMeleeAttackStart("Attack");
    co_await WaitSeconds{kMoveLeadSeconds};
    EnemyPlayMovementSound();
    if (hero != nullptr) hero->StartSequence(hero->HeroDefeatedAnimations(kHeroDefeatDelay));
  } else if (active) {
    // Whichever branch is taken, the lead wait comes after the animation has started; this extra
    // wait comes before it.
    if (hero != nullptr && hero->heroInBump) co_await WaitSeconds{kHeroBumpWaitSeconds};
    StartSequence(EnemyEnergyPulseHideObject(true));
    StartSequence(EnemyAnimationController("Move", "", "", 0));
    co_await WaitSeconds{kMoveLeadSeconds};
    EnemyPlayMovementSound();
  }

  const float step = speed * GetTime().FixedDeltaTime();
  // With a fixed step of 0.05 s and speed 5, t takes the values 0.25, 0.5, 0.75, 1 and 1.25. The
  // loop tests the old t, so one more pass follows 1, and the clamp keeps the object from passing
  // b.
  for (float t = 0; t <= 1;) {
    t += step;
    objectToMove->SetWorldPosition(Vector3::Lerp(a, b, platform::Clamp01(t)));
    co_await NextFixedStep{};
  }
  objectToMove->SetWorldPosition(b);

  // A bumped mover leaves the clash cell unoccupied and writes no facing yet; the walk back does
  // both, and it also makes the report.
  if (enemyBumped) {
    enemyBumpedVerifier = true;
    StartSequence(EnemyMoveToPointAfterBeingBumped(objectToMove, kMoveSpeed, false));
    co_return;
  }
  Occupy(enemyPosition, objectToMove);
  // Asks afresh instead of reusing the answer from the start, since the hero may have died or
  // taken another target during the glide.
  EnemyVSHeroVerification();
  if (heroIsDefeated && hero != nullptr) {
    // Cleared as soon as it is read, so one encounter leads to one defeat.
    heroIsDefeated = false;
    if (hero->uiGameScene != nullptr) hero->uiGameScene->UIDefeatCause(DefeatCauses::walker);
    hero->HeroDefeatedActions(GameStates::OnGameOverState);
  }
  if (hero != nullptr && hero->stunPositionActive != nullptr &&
      platform::IsSamePosition(hero->stunPositionActive->WorldPosition(), b)) {
    // Walking onto the stun spark stuns the mover, recorded in this phase's entry.
    hero->StunSparkRemoveAnimation();
    EnemyStunned();
    // EnemyMovingActions already added this phase's stage, so the newest entry is overwritten;
    // adding another would put the histories out of step.
    if (!enemyTrackedIsStunnedStage.empty())
      enemyTrackedIsStunnedStage.back() = enemyIsStunnedStage;
    if (!hero->trackedStunPositions.empty()) {
      hero->trackedStunPositions.back() = hero->stunPositionActive;
    }
  }
  // Completes the phase's entry. The position, alive and stun parts were written before the glide,
  // the facing only now.
  enemyTrackedFacingDirections.push_back(enemyFacingDirection);
  EnemyReportMoved();
}

// Compares the cells the two are heading for, not where their objects stand at the moment.
bool EnemyMoving::EnemyAttackVerifier() const {
  return hero != nullptr && hero->heroIsAlive && enemyIsAlive &&
         SamePlace(enemyPosition, hero->newPosition);
}

void EnemyMoving::EnemyVSHeroVerification() {
  if (EnemyAttackVerifier()) heroIsDefeated = true;
}

void EnemyMoving::EnemyPlayMovementSound() {
  // The flag lives in GameLogic and is shared by the movers, so the first one to set off makes the
  // sound for all of them. Without a GameLogic there is no sound.
  if (gameLogic == nullptr || gameLogic->soundEnemyMoveVerifier) return;
  PlayEnemySound(kMovementSound, 0);
  gameLogic->soundEnemyMoveVerifier = true;
}

void EnemyMoving::EnemyReportMoved() {
  // Its own flag is cleared before the turn logic is asked about bumped enemies, so the finished
  // mover no longer shows as bumped.
  enemyBumpedVerifier = false;
  if (gameLogic != nullptr && !gameLogic->EnemyLateStateEnemiesBumpedVerifier()) {
    gameLogic->EnemyLateState();
  }
}

// Bumping.

void EnemyMoving::EnemyBumpPositionsVerifier() {
  if (enemyIsAlive && !enemyStationed && gameLogic != nullptr) {
    std::vector<SceneObject*>& bumps = gameLogic->bumpPositions;
    for (const GameLogic::EnemyInLevel& entry : gameLogic->enemiesInLevel) {
      const EnemyBase& other = *entry.enemyBase;
      // Static enemies are left out, but a stationed one still counts, so a mover walking into it
      // is bumped while the stationed one stays put.
      if (&other == this || !other.enemyIsAlive || other.enemyIsStatic) continue;
      if (!SamePlace(other.enemyPosition, enemyPosition)) continue;
      // If two movers head for the same cell, the first adds it and the second finds it here, so
      // it is listed once. Two movers that swap cells have different targets and are not listed.
      if (std::find(bumps.begin(), bumps.end(), enemyPosition) != bumps.end()) continue;
      bumps.push_back(enemyPosition);
      const Vector3 at = enemyPosition->WorldPosition();
      Log().Write("New bump position: " + std::to_string(at.x) + ", " + std::to_string(at.y));
      Log().Write("Bump positions: " + std::to_string(bumps.size()));
    }
  }
  // Stands outside the condition above, so the phase goes on even when the last mover is dead or
  // stationed.
  if (IsLastMover()) EnemyBumpedDesignator();
}

void EnemyMoving::EnemyBumpedDesignator() {
  if (gameLogic == nullptr) return;
  const std::vector<SceneObject*>& bumps = gameLogic->bumpPositions;
  ForEachMover([&](EnemyMoving& mover) {
    if (!mover.enemyIsAlive || mover.enemyStationed || mover.enemyPosition == nullptr) return;
    // A mover held on its cell (stuck or stunned) stays there: only the one walking into it
    // clashes and walks back. Sending the held one "back" as well would push the other a second
    // time, a turn further back than it came from.
    const bool holds = mover.enemyIsStunnedStage > 0 || mover.enemyIsStucked;
    const bool bumped =
        !holds && std::find(bumps.begin(), bumps.end(), mover.enemyPosition) != bumps.end();
    // Starts all glides in one pass, after the clash list is complete. The object's present
    // position is the start, its recorded target the end.
    mover.StartSequence(
        mover.EnemyMoveToPointAnimation(&mover.Owner(), mover.Owner().WorldPosition(),
                                        mover.enemyPosition->WorldPosition(), kMoveSpeed, bumped));
  });
}

Sequence EnemyMoving::EnemyMoveToPointAfterBeingBumped(SceneObject* objectToMove, float speed,
                                                       bool bumpedByBumpedEnemy) {
  if (gameLogic != nullptr) gameLogic->SceneSpecialEffectBumpClash(enemyTrackedPositions.back());
  PlayEnemySound("Enemy_Bump", 0);
  // The newest entry is the clash cell, the one before it the cell the mover came from. A history
  // of A, B, C becomes A, B; the mover walks to B, and B is added again: A, B, B, still one entry
  // per phase.
  PopNewest(enemyTrackedPositions);
  SceneObject* lastTrackedPosition = enemyTrackedPositions.back();
  // The facing has to turn before the animation starts, because it is part of the state name.
  EnemyFacingDirectionAfterBumped(enemyPosition, lastTrackedPosition);
  StartSequence(EnemyAnimationController("Move", "", "", 0));
  co_await WaitSeconds{kMoveLeadSeconds};

  // Every walk back is heard, whatever the phase's other movers did.
  PlayEnemySound(kMovementSound, 0);
  const float step = speed * GetTime().FixedDeltaTime();
  for (float t = 0; t <= 1;) {
    t += step;
    // The start is read from enemyPosition on every step, so that field may change only after the
    // loop.
    const Vector3 p = enemyPosition->WorldPosition();
    const Vector3 q = lastTrackedPosition->WorldPosition();
    objectToMove->SetWorldPosition(Vector3::Lerp(p, q, platform::Clamp01(t)));
    co_await NextFixedStep{};
  }
  objectToMove->SetWorldPosition(lastTrackedPosition->WorldPosition());
  enemyPosition = lastTrackedPosition;
  Occupy(enemyPosition, objectToMove);
  enemyTrackedPositions.push_back(enemyPosition);
  // A pushed mover already wrote this phase's facing when its own move ended; the entry after
  // the walk back replaces it, so the history keeps one entry per phase.
  if (bumpedByBumpedEnemy && enemyTrackedFacingDirections.size() == enemyTrackedPositions.size()) {
    enemyTrackedFacingDirections.pop_back();
  }
  enemyTrackedFacingDirections.push_back(enemyFacingDirection);

  // The push travels on. If this mover left cell 1 and another came into it from cell 0, the
  // return to 1 sends that one back to 0, where it repeats the same search.
  ForEachMover([&](EnemyMoving& other) {
    if (&other == this || !other.enemyIsAlive || other.enemyStationed) return;
    if (!SamePlace(other.enemyPosition, enemyPosition)) return;
    // Marked before this mover reports below, so the report is made with the next walk back
    // already flagged.
    other.enemyBumpedVerifier = true;
    other.StartSequence(other.EnemyMoveToPointAfterBeingBumped(&other.Owner(), kMoveSpeed, true));
  });
  EnemyReportMoved();
}

void EnemyMoving::EnemyFacingDirectionAfterBumped(const SceneObject* position01,
                                                  const SceneObject* position02) {
  if (position01 == nullptr || position02 == nullptr) return;
  const Vector3 from = position01->WorldPosition();
  const Vector3 to = position02->WorldPosition();
  const auto same = [](float a, float b) { return platform::IsSamePosition({a, 0, 0}, {b, 0, 0}); };
  // A null sprite makes the flips below drop out, so a projectile changes only its facing.
  platform::SpriteRenderer* sprite = enemyProyectile ? nullptr : EnemySprite();
  // Only a straight line gives a new facing: from (3, 1) to (2, 1) is left, with the sprite
  // flipped. A diagonal, or two equal places, leaves the facing as it was.
  if (from.x < to.x && same(from.y, to.y)) {
    enemyFacingDirection = Facing::facingRight;
    if (sprite != nullptr) sprite->SetFlipX(false);
  } else if (from.x > to.x && same(from.y, to.y)) {
    enemyFacingDirection = Facing::facingLeft;
    if (sprite != nullptr) sprite->SetFlipX(true);
  } else if (from.y < to.y && same(from.x, to.x)) {
    enemyFacingDirection = Facing::facingUp;
  } else if (from.y > to.y && same(from.x, to.x)) {
    enemyFacingDirection = Facing::facingDown;
  }
}

}  // namespace skarnwell
