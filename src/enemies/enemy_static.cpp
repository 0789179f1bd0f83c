/*
 * Runs the enemies that hold their cell: it sets them up, turns those that rotate, records their
 * turn and strikes a hero who steps next to them or onto a fire wall tile. The facing ties the
 * parts together, since a turn made in EnemyInitialActions moves the side that the later strike
 * and defence checks look at. Melee and fire strikes both end in StrikeHero, differing in cause
 * and in how they pick the game over state. The fire wall has its own state in fireWallActive: 1
 * burning, 2 low, 3 removed.
 */
#include "enemies/enemy_static.h"

#include <string>

#include "audio/audio_manager.h"
#include "board/move_point.h"
#include "hero/hero.h"
#include "level_ui/defeat_causes.h"
#include "level_ui/ui_game_scene.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/particle_emitter.h"
#include "platform/resources.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "turn/game_logic.h"

namespace skarnwell {

using platform::SceneObject;
using platform::SpriteRenderer;
using Facing = EnemyFacingDirections;

namespace {

// Starting and stopping the loop must use the same name, so both take it from here.
constexpr std::string_view kFirewallLoop = "Enemy_Firewall_Loop";
// The defeat show starts this long after the strike.
constexpr float kHeroDefeatDelay = 0.4f;

// Looked up afresh for each check; callers treat a null result as nothing to strike.
Hero* FindHero(const platform::Engine& engine) {
  SceneObject* object = engine.FindObject("Hero");
  return object != nullptr ? object->GetComponent<Hero>() : nullptr;
}

// Returns the neighbouring cell itself, whatever stands on the connection to it.
SceneObject* NeighbourTowards(const MovePoint& cell, Facing facing) {
  switch (facing) {
    case Facing::facingLeft:
      return cell.positionLeft;
    case Facing::facingRight:
      return cell.positionRight;
    case Facing::facingUp:
      return cell.positionUp;
    case Facing::facingDown:
      return cell.positionDown;
  }
  return nullptr;
}

// The hero's destination; an empty reference is never struck.
bool HeroIsOn(const Hero& hero, const SceneObject* point) {
  // Compares places rather than objects, so the same test serves board cells and fire wall tiles,
  // which are separate objects lying on the board.
  return point != nullptr && hero.newPosition != nullptr &&
         platform::IsSamePosition(point->WorldPosition(), hero.newPosition->WorldPosition());
}

void StrikeHero(Hero& hero, GameStates gameOverState, DefeatCauses cause) {
  if (hero.uiGameScene != nullptr) hero.uiGameScene->UIDefeatCause(cause);
  hero.StartSequence(hero.HeroDefeatedAnimations(kHeroDefeatDelay));
  hero.HeroDefeatedActions(gameOverState);
}

void SetEmitterRate(const SceneObject* object, float perSecond) {
  auto* emitter = object != nullptr ? object->GetComponent<platform::ParticleEmitter>() : nullptr;
  if (emitter != nullptr) emitter->SetEmissionRate(perSecond);
}

// A rotating enemy's quarter turn clockwise: the new facing, its flip and its idle sprite.
struct QuarterTurn {
  Facing after;
  // Left and right share the side sprite, drawn facing right, so only a turn to the left sets
  // this.
  bool flip;
  std::string_view sprite;
};

// Starting from the left, the turns run left, up, right, down and back to left. Facing down leaves
// the switch and takes the final return.
QuarterTurn QuarterTurnFrom(Facing before) {
  switch (before) {
    case Facing::facingLeft:
      return {Facing::facingUp, false, "Sprites/Enemies/enemyStatic01Idle_Up"};
    case Facing::facingRight:
      return {Facing::facingDown, false, "Sprites/Enemies/enemyStatic01Idle_Down"};
    case Facing::facingUp:
      return {Facing::facingRight, false, "Sprites/Enemies/enemyStatic01Idle_Side"};
    case Facing::facingDown:
      break;
  }
  return {Facing::facingLeft, true, "Sprites/Enemies/enemyStatic01Idle_Side"};
}

}  // namespace

void EnemyStatic::Start() {
  SceneObject* logic = GetEngine().FindObject("GameLogic");
  gameLogic = logic != nullptr ? logic->GetComponent<GameLogic>() : nullptr;
  EnemySetUp();
}

// The order matters: the properties decide whether there is a fire wall, and its tiles must be
// collected before their animation can start.
void EnemyStatic::EnemySetUp() {
  EnemyBaseSetUp();
  EnemyStaticSetUpProperties();
  if (gameLogic != nullptr) gameLogic->RegisterEnemy(this, GameLogic::kEnemyStatic);
  if (enemyEnergyPoint) EnemyEnegryIndicator();
  EnemyStaticIdleAnimations();
  if (enemyFireWall) {
    FireWallPopulateList();
    FireWallStartAnimation();
  }
  EnemyHistoryStart();
}

void EnemyStatic::EnemyStaticSetUpProperties() {
  enemyIsStatic = true;
  enemyCanStation = false;
  // A moving kind given to a static enemy sets nothing more, like the plain static kind.
  if (!IsEnemyType(enemyType) || !IsStatic(enemyType)) return;
  const EnemyTypeTraits& traits = TraitsOf(enemyType);
  // The kind can only switch these abilities on; one already set on the enemy stays set even if
  // its kind lacks it. enemyCanStation is the exception and is taken from the kind as it is.
  enemyProyectile = enemyProyectile || traits.enemyProyectile;
  enemyDefense = enemyDefense || traits.enemyDefense;
  enemyCanStation = traits.enemyCanStation;
  enemyRotates = enemyRotates || traits.enemyRotates;
  enemyFireWall = enemyFireWall || traits.enemyFireWall;
  enemy180 = enemy180 || traits.enemy180;
  enemyDual = enemyDual || traits.enemyDual;
}

void EnemyStatic::EnemyStaticIdleAnimations() {
  // The unsigned cast turns a negative value into a huge one, so a single comparison rejects
  // everything outside the four facings.
  if (static_cast<uint32_t>(enemyFacingDirection) > 3) return;
  if (SpriteRenderer* sprite = EnemySprite()) {
    sprite->SetFlipX(enemyFacingDirection == Facing::facingLeft);
  }
  StartSequence(EnemyAnimationController("Idle", "", "", 0));
}

// The two turns are independent, so an enemy with both flags makes them in this order: facing
// left, it goes to up and ends facing down.
void EnemyStatic::EnemyInitialActions() {
  if (enemyRotates && EnemyCanTurn()) EnemyRotateQuarter();
  if (enemy180 && EnemyCanTurn()) EnemyTurnAround();
}

bool EnemyStatic::EnemyCanTurn() const {
  return enemyIsAlive && enemyIsStunnedStage == 0 && !enemyStationed && !enemyIsStucked;
}

void EnemyStatic::EnemyRotateQuarter() {
  // A rotation has no animation or sound of its own: the idle sprite changes at once.
  const QuarterTurn turn = QuarterTurnFrom(enemyFacingDirection);
  // The facing changes even when there is no sprite to update, because the strike and defence
  // checks depend on it.
  enemyFacingDirection = turn.after;
  if (SpriteRenderer* sprite = EnemySprite()) {
    sprite->SetFlipX(turn.flip);
    sprite->SetSprite(GetEngine().GetResources().LoadSprite(turn.sprite));
  }
}

void EnemyStatic::EnemyTurnAround() {
  // The flag lives in GameLogic and is shared, so several enemies turning together make one
  // movement sound. Nothing here clears it again.
  if (gameLogic != nullptr && !gameLogic->soundEnemyMoveVerifier) {
    PlayEnemySound("Enemy_Movement_01", 0.24f);
    gameLogic->soundEnemyMoveVerifier = true;
  }
  // Started before the facing changes, so the state carries the old facing's word.
  const bool fromRight = enemyFacingDirection == Facing::facingRight;
  const bool fromLeft = enemyFacingDirection == Facing::facingLeft;
  // Facing right plays ChangeDirection with action 2, facing left plays ChangeDirectionB with
  // action 0, and up or down play ChangeDirection with action 0.
  StartSequence(EnemyAnimationController(fromLeft ? "ChangeDirectionB" : "ChangeDirection", "", "",
                                         fromRight ? 2 : 0));
  enemyFacingDirection = OppositeFacing(enemyFacingDirection);
  // Turning to the left flips when the clip ends (action 2); every other turn unflips now.
  if (fromRight) return;
  if (SpriteRenderer* sprite = EnemySprite()) sprite->SetFlipX(false);
}

void EnemyStatic::EnemyStaticActions() {
  // The four lists grow together, one entry per call, so the same index describes the same turn in
  // all of them. Defeated enemies are recorded too, which keeps the lists in step; their stun
  // stage is stored as 0.
  enemyTrackedPositions.push_back(enemyPosition);
  enemyTrackedIsAlive.push_back(enemyIsAlive);
  enemyTrackedIsStunnedStage.push_back(enemyIsAlive ? enemyIsStunnedStage : 0);
  enemyTrackedFacingDirections.push_back(enemyFacingDirection);
  if (!enemyIsAlive) return;
  // The turn engine emptied every cell before the actions.
  auto* cell = enemyPosition != nullptr ? enemyPosition->GetComponent<MovePoint>() : nullptr;
  // Only a living enemy claims its cell again. Line of fire tests read this field, so a defeated
  // enemy leaves the way open for shots.
  if (cell != nullptr) cell->enemyAtPosition = enemyObject;
}

void EnemyStatic::EnemyVSHeroVerification(bool onEnemyEarlyStateVerifier) {
  Hero* hero = FindHero(GetEngine());
  if (hero == nullptr || !hero->heroIsAlive || !enemyIsAlive || enemyIsStunnedStage != 0) return;
  auto* cell = enemyPosition != nullptr ? enemyPosition->GetComponent<MovePoint>() : nullptr;
  if (cell == nullptr) return;
  // Only the neighbour cells count: connections and obstacles between them do not.
  bool hit = HeroIsOn(*hero, NeighbourTowards(*cell, enemyFacingDirection));
  // A dual enemy covers both ends of its axis: facing left, it also strikes a hero on its right.
  if (enemyDual)
    hit = hit || HeroIsOn(*hero, NeighbourTowards(*cell, OppositeFacing(enemyFacingDirection)));
  if (!hit) return;
  // The ending follows the caller's flag here, whereas the fire wall reads the game state itself.
  StrikeHero(
      *hero,
      onEnemyEarlyStateVerifier ? GameStates::OnGameOverStateAlt2 : GameStates::OnGameOverState,
      DefeatCauseOf(enemyType));
  // A dual enemy striking backwards still shows the attack in its own facing.
  EnemyMeleeAttackStart("Attack");
}

void EnemyStatic::EnemyFirewallVSHeroVerification() {
  Hero* hero = FindHero(GetEngine());
  if (hero == nullptr || !hero->heroIsAlive || !enemyIsAlive || enemyIsStunnedStage > 0) return;
  // Whatever their look, the tiles burn until their owner is stunned or defeated.
  for (SceneObject* tile : fireWallGameObjects) FireWallStrikeVerifier(tile);
}

void EnemyStatic::FireWallStrikeVerifier(SceneObject* tile) {
  Hero* hero = FindHero(GetEngine());
  // Tested again for each tile, so once the hero is marked as defeated the remaining tiles do
  // nothing.
  if (hero == nullptr || !hero->heroIsAlive || !HeroIsOn(*hero, tile)) return;
  // Without GameLogic the strike counts as a normal one, not an early one.
  const bool early = gameLogic != nullptr && gameLogic->gameState == GameStates::OnEnemyEarlyState;
  StrikeHero(*hero, early ? GameStates::OnGameOverStateAlt2 : GameStates::OnGameOverState,
             DefeatCauses::fire);
}

// Not a pure question: unless the hero comes through a portal, a true answer also starts the
// attack. A stunned enemy never defends itself.
bool EnemyStatic::EnemyFacingHeroVerification(bool portalVerifier) {
  if (enemyIsStunnedStage > 0) return false;
  Hero* hero = FindHero(GetEngine());
  if (hero == nullptr || hero->lastPosition == nullptr) return false;
  // The hero's departure point: this check runs before he starts moving.
  const platform::Vector3 h = hero->lastPosition->WorldPosition();
  const platform::Vector3 e = Owner().WorldPosition();
  if (!LooksTowards(enemyFacingDirection, e, h)) return false;
  if (!portalVerifier) EnemyMeleeAttackStart("Attack");
  return true;
}

// Takes the tiles that are active at this moment; one switched on later is not picked up. The list
// is added to and not cleared, so a second call would enter the same tiles twice.
void EnemyStatic::FireWallPopulateList() {
  SceneObject* firewalls = GetEngine().FindObject("Firewalls");
  if (firewalls == nullptr) return;
  for (std::size_t i = 0; i < firewalls->ChildCount(); ++i) {
    SceneObject* tile = firewalls->Child(i);
    if (tile->ActiveInHierarchy()) fireWallGameObjects.push_back(tile);
  }
}

void EnemyStatic::FireWallStartAnimation() {
  // Repeating the current state does nothing, so the clips do not restart.
  if (fireWallActive == 1) return;
  for (SceneObject* tile : fireWallGameObjects) {
    if (!tile->ActiveInHierarchy()) continue;
    FireWallAnimationsAndParticleSetUp("Firewall_On_Start", tile, 10, 0);
    // The first active tile starts the loop, and the shared flag keeps other tiles and other fire
    // wall enemies from starting it again. Without GameLogic no loop is started.
    if (gameLogic != nullptr && !gameLogic->soundEnemyFirewallVerifier) {
      gameLogic->soundEnemyFirewallVerifier = true;
      if (AudioManager::instance != nullptr) AudioManager::instance->PlaySoundLoop(kFirewallLoop);
    }
  }
  fireWallActive = 1;
}

void EnemyStatic::FireWallLowAnimation() {
  if (fireWallActive == 2) return;
  // The clip depends on the state being left: coming back from removed (3) uses
  // Firewall_Off_Start02, coming from burning (1) uses Firewall_Off_Start. The second emitter
  // keeps running at a low rate.
  FireWallOffAnimations(fireWallActive == 3 ? "Firewall_Off_Start02" : "Firewall_Off_Start", 2);
  fireWallActive = 2;
}

void EnemyStatic::FireWallEndAnimation() {
  if (fireWallActive == 3) return;
  // From low (2) the removal uses Firewall_Remove02, otherwise Firewall_Remove. Both emitters
  // stop.
  FireWallOffAnimations(fireWallActive == 2 ? "Firewall_Remove02" : "Firewall_Remove", 0);
  fireWallActive = 3;
}

void EnemyStatic::FireWallOffAnimations(std::string_view firewallAnimation, float particles02Rate) {
  bool anyTile = false;
  for (SceneObject* tile : fireWallGameObjects) {
    if (!tile->ActiveInHierarchy()) continue;
    FireWallAnimationsAndParticleSetUp(firewallAnimation, tile, 0, particles02Rate);
    anyTile = true;
  }
  // With no active tile the sound is left alone. Otherwise clearing the flag lets a later
  // FireWallStartAnimation start the loop again.
  if (!anyTile) return;
  if (gameLogic != nullptr) gameLogic->soundEnemyFirewallVerifier = false;
  if (AudioManager::instance != nullptr) AudioManager::instance->StopSoundLoop(kFirewallLoop);
}

void EnemyStatic::FireWallAnimationsAndParticleSetUp(std::string_view firewallAnimation,
                                                     SceneObject* particlesObject,
                                                     float particles01Rate, float particles02Rate) {
  if (particlesObject == nullptr) return;
  if (auto* player = particlesObject->GetComponent<platform::AnimationPlayer>()) {
    player->Play(firewallAnimation);
  }
  // The emitters are found by their place among the tile's children, so that order must be kept.
  // Burning sets the rates to 10 and 0, low to 0 and 2, removed to 0 and 0.
  SetEmitterRate(particlesObject->Child(1), particles01Rate);
  SetEmitterRate(particlesObject->Child(2), particles02Rate);
}

}  // namespace skarnwell
