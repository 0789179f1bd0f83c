#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/sequence.h"
#include "rules/enemy_facing_directions.h"
#include "rules/enemy_types.h"
#include "rules/move_positions_list.h"

namespace platform {
class AnimationPlayer;
class AnimationSet;
class ParticleEmitter;
class SceneObject;
class SpriteRenderer;
}  // namespace platform

namespace skarnwell {

// The facing the other way along the same line.
EnemyFacingDirections OppositeFacing(EnemyFacingDirections facing);
// Whether `target` lies on the `facing` side of `from` (right: greater x, up: greater y).
bool LooksTowards(EnemyFacingDirections facing, platform::Vector3 from, platform::Vector3 target);

// What every enemy shares: kind and flags, the state the turn engine and the hero read and write,
// the per-turn history, the energy point and stun, and the animation controller through which
// every enemy animation runs. Child 0 holds the two effect players (0, 1) and the defeat particles
// (2); child 1 the energy players (0, 1; 1 also the pulse sprite) and the energy particles (2).
class EnemyBase : public platform::Behaviour {
 public:
  // An attack's effect and sound (both may be empty).
  struct AttackEffect {
    std::string effect;
    std::string sound;
  };

  platform::SceneObject* enemyObject = nullptr;
  // The cell it occupies or, while a mover is on its way, the cell it is going to.
  platform::SceneObject* enemyPosition = nullptr;
  MovePositionsList startEnemyPosition = MovePositionsList::MovePointDefault;
  EnemyTypes enemyType = EnemyTypes::enemyMoving_LR;
  // Prefix of all its animation state names.
  std::string enemyName;
  // Defeating it by the hero's step gives the hero 1 energy.
  bool enemyEnergyPoint = false;
  bool enemyIsAlive = true;
  bool enemyIsStucked = false;  // can neither go on nor turn back this phase
  bool enemyIsLimited = false;  // turns back this phase
  bool enemyIsStatic = false;
  bool enemyJumps = false;
  bool enemyProyectile = false;
  bool enemyDefense = false;
  bool enemyStationed = false;  // held for this enemy phase by the stationary skill
  bool enemyCanStation = false;
  bool enemyDefeatedWithSpecialSkill = false;
  bool enemyPulseShowing = false;
  int32_t enemyIsStunnedStage = 0;  // 0 not stunned; a stun sets 3
  EnemyFacingDirections enemyFacingDirection = EnemyFacingDirections::facingLeft;
  // History, one entry per state: the set-up, then one per enemy phase in which enemies act.
  std::vector<platform::SceneObject*> enemyTrackedPositions;
  std::vector<bool> enemyTrackedIsAlive;
  std::vector<int32_t> enemyTrackedIsStunnedStage;
  std::vector<EnemyFacingDirections> enemyTrackedFacingDirections;
  platform::AnimationPlayer* animator = nullptr;
  const platform::AnimationSet* animationControls = nullptr;
  platform::AnimationPlayer* specialEffectsAnimator = nullptr;    // child 0 -> 0
  platform::AnimationPlayer* specialEffectsAnimator02 = nullptr;  // child 0 -> 1
  platform::AnimationPlayer* enemyEnergyAnimator = nullptr;       // child 1 -> 0
  platform::AnimationPlayer* enemyEnergyAnimator02 = nullptr;     // child 1 -> 1
  platform::SceneObject* enemyEnergyPulseObject = nullptr;        // child 1 -> 1
  platform::ParticleEmitter* enemyParticles = nullptr;            // child 0 -> 2
  platform::ParticleEmitter* enemyEnergyParticles = nullptr;      // child 1 -> 2

  // Common set-up, called first by the kind's set-up: references, name, start cell occupied.
  void EnemyBaseSetUp();
  // enemyName from the kind; kinds without a name leave it unchanged.
  void EnemyNameSetUp();
  // Level authoring: only enemyObject := own object.
  void EnemyBaseSetUpEditor();

  // Plays enemyName_animation_facing, an effect and a sound; after the clip, the special action
  // (0 none, 1 defeated by a step, 2 flip, 3 defeated by the lightning strike).
  platform::Sequence EnemyAnimationController(std::string animationToRun, std::string specialEffect,
                                              std::string specialEffectSound,
                                              int32_t specialAction);
  // Plays a state on the enemy's player; returns its clip length (0 when missing).
  float EnemyAnimation(std::string_view enemyAnimationName);
  // Plays "EnemiesSpecialEffects_" + effect on the effect player.
  void EnemySpecialEffectPlayer(std::string_view specialEffect);
  // Plays "EnemiesSpecialEffects_" + effect on the secondary effect player.
  void EnemyEffectAnimationSecondary(std::string_view specialEffect);
  // Shows the attack hint and alert sound; the effect and sound of this enemy's melee attack.
  AttackEffect EnemyAttackSpecialEffect();
  // Starts a melee attack animation with this enemy's attack effect and sound. The lookup is
  // asked once for each, as every melee attack of the game does, so the alert sounds twice.
  void EnemyMeleeAttackStart(std::string_view animationToRun);

  // After-animation actions.
  void EnemyActionsAfterAnimationVerifier(int32_t specialAction);
  // Fades the enemy out, hides the energy point, plays the defeat particles.
  void EnemyActionDefeatedAfterAnimation(bool energyCanBeAbsorved);
  // Flips the sprite horizontally.
  void EnemyActionFlipAfterAnimation();
  // The defeat without energy absorption, then the "Skill04" secondary effect.
  void EnemyActionDefeatedAfterSkill04Animation();

  // "Side", "Top" or "Down" for the facing (animation states).
  std::string_view EnemyFacingDirectionStringVerifier() const;
  // "Left", "Right", "Top" or "Down" for the facing (effect states).
  std::string_view EnemyEffectFacingDirectionStringVerifier() const;

  // Stuns the enemy: stage 3 and the stunned animation.
  void EnemyStunned();
  // Set-up: shows the energy point.
  void EnemyEnegryIndicator();
  // Undo of a defeat: shows the energy point again.
  void EnemyEnrgyVerification();
  // After a defeat: hides the energy point (absorbed by the hero when asked).
  void EnemyEnergyHideIndicator(bool energyCanBeAbsorved);
  // Fades the energy pulse in (carriers that are alive only).
  platform::Sequence EnemyEnergyPulseShowObject();
  // Fades the energy pulse out when enemyIsAlive equals the argument.
  platform::Sequence EnemyEnergyPulseHideObject(bool enemyNeedsToBeAlive);

 protected:
  // Set-up: the four histories hold only the start (cell, alive, not stunned, facing).
  void EnemyHistoryStart();
  // The enemy's own sprite, or nullptr.
  platform::SpriteRenderer* EnemySprite() const;
  // Through the game's single audio manager; silent when the scene has none.
  void PlayEnemySound(std::string_view soundName, float soundDelay) const;

 private:
  // One step of a pulse fade: from + (to - from) * t, t clamped to 0..1.
  void EnemyEnergyPulseColor(platform::Color from, platform::Color to, float t) const;
};

}  // namespace skarnwell
