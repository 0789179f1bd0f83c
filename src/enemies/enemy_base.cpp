/*
 * Runs what enemies of different kinds share: binding players and emitters, occupying the start
 * cell, playing animations and effects, and fading the energy pulse. EnemyBaseSetUp has to come
 * first, because it fills the pointers, the name prefix and the cell that later calls use;
 * EnemyHistoryStart then records that state. An animation request goes through
 * EnemyAnimationController, which plays the clip, effect and sound, waits for the clip to end and
 * hands a numbered action to EnemyActionsAfterAnimationVerifier. A defeat leads from there to the
 * energy point, whose two fades share enemyPulseShowing.
 */
#include "enemies/enemy_base.h"

#include "audio/audio_manager.h"
#include "board/move_point.h"
#include "board/move_positions.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/particle_emitter.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/time.h"

namespace skarnwell {

using platform::AnimationPlayer;
using platform::Color;
using platform::NextFixedStep;
using platform::ParticleEmitter;
using platform::SceneObject;
using platform::Sequence;
using platform::SpriteRenderer;
using platform::WaitSeconds;

namespace {

constexpr std::string_view kEffectPrefix = "EnemiesSpecialEffects_";
// Both colours are white, so a blend between them changes only the alpha.
constexpr Color kTransparentWhite{1, 1, 1, 0};
constexpr Color kOpaqueWhite{1, 1, 1, 1};
// The pulse fades over about 0.2 s: five fixed steps' worth of t per step.
constexpr float kPulseStepsPerFixedStep = 5;

// A null parent gives null, so EnemyBaseSetUp can look up grandchildren without testing the
// effects and energy objects first.
SceneObject* ChildOf(const SceneObject* parent, std::size_t index) {
  return parent != nullptr ? parent->Child(index) : nullptr;
}

// Disable, enable and play: the way to start a state over on a player.
void RestartAndPlay(AnimationPlayer* player, std::string_view state) {
  if (player == nullptr) return;
  player->SetEnabled(false);
  player->SetEnabled(true);
  player->Play(state);
}

void PlayOn(AnimationPlayer* player, std::string_view state) {
  if (player != nullptr) player->Play(state);
}

void SetRate(ParticleEmitter* emitter, float perSecond) {
  if (emitter != nullptr) emitter->SetEmissionRate(perSecond);
}

}  // namespace

EnemyFacingDirections OppositeFacing(EnemyFacingDirections facing) {
  switch (facing) {
    case EnemyFacingDirections::facingLeft:
      return EnemyFacingDirections::facingRight;
    case EnemyFacingDirections::facingRight:
      return EnemyFacingDirections::facingLeft;
    case EnemyFacingDirections::facingUp:
      return EnemyFacingDirections::facingDown;
    case EnemyFacingDirections::facingDown:
      return EnemyFacingDirections::facingUp;
  }
  // Reached only by a value outside the four directions, which comes back unchanged.
  return facing;
}

// Compares a single axis, and strictly. Seen from (2, 0), a target at (5, 3) is both to the right
// and above, while one at (2, 3) is neither left nor right.
bool LooksTowards(EnemyFacingDirections facing, platform::Vector3 from, platform::Vector3 target) {
  switch (facing) {
    case EnemyFacingDirections::facingLeft:
      return target.x < from.x;
    case EnemyFacingDirections::facingRight:
      return target.x > from.x;
    case EnemyFacingDirections::facingUp:
      return target.y > from.y;
    case EnemyFacingDirections::facingDown:
      return target.y < from.y;
  }
  return false;
}

// Assigns instead of appending, so a repeated call still leaves one entry in each list. The cell
// and the facing have to be final by now, since they become entry 0.
void EnemyBase::EnemyHistoryStart() {
  enemyTrackedPositions = {enemyPosition};
  enemyTrackedIsAlive = {true};
  enemyTrackedIsStunnedStage = {0};
  enemyTrackedFacingDirections = {enemyFacingDirection};
}

void EnemyBase::EnemyBaseSetUp() {
  enemyObject = &Owner();
  // The name comes early because it is the prefix of the animation states; without it no state
  // name would match.
  EnemyNameSetUp();
  animator = Owner().GetComponent<AnimationPlayer>();
  animationControls = animator != nullptr ? animator->AnimationSetInUse() : nullptr;
  SceneObject* effects = Owner().Child(0);
  SceneObject* energy = Owner().Child(1);
  specialEffectsAnimator = platform::ComponentOf<AnimationPlayer>(ChildOf(effects, 0));
  specialEffectsAnimator02 = platform::ComponentOf<AnimationPlayer>(ChildOf(effects, 1));
  enemyParticles = platform::ComponentOf<ParticleEmitter>(ChildOf(effects, 2));
  enemyEnergyAnimator = platform::ComponentOf<AnimationPlayer>(ChildOf(energy, 0));
  enemyEnergyPulseObject = ChildOf(energy, 1);
  enemyEnergyAnimator02 = platform::ComponentOf<AnimationPlayer>(enemyEnergyPulseObject);
  enemyEnergyParticles = platform::ComponentOf<ParticleEmitter>(ChildOf(energy, 2));
  auto* movePositions =
      platform::ComponentOf<MovePositions>(GetEngine().FindObject("MovingPositions"));
  // Without a MovePositions component the enemy keeps the enemyPosition it had and occupies no
  // cell.
  if (movePositions == nullptr) return;
  enemyPosition = movePositions->AssignMovePosition(startEnemyPosition);
  // The link runs both ways: enemyPosition names the cell, and the cell names the enemy.
  if (auto* cell = platform::ComponentOf<MovePoint>(enemyPosition))
    cell->enemyAtPosition = enemyObject;
}

void EnemyBase::EnemyNameSetUp() {
  // The kind is checked before TraitsOf is asked, so a value that is no enemy type leaves the name
  // as it is.
  if (!IsEnemyType(enemyType)) return;
  const std::string_view name = TraitsOf(enemyType).enemyName;
  if (!name.empty()) enemyName = name;
}

void EnemyBase::EnemyBaseSetUpEditor() {
  enemyObject = &Owner();
}

Sequence EnemyBase::EnemyAnimationController(std::string animationToRun, std::string specialEffect,
                                             std::string specialEffectSound,
                                             int32_t specialAction) {
  // Everything up to the wait runs at once, so the facing word is that of the moment of the call.
  float seconds = 0;
  // For an enemyName of "EnemyStatic" facing left, "Stunned" becomes "EnemyStatic_Stunned_Side".
  // An empty animation leaves the running one alone and the wait at 0.
  if (!animationToRun.empty()) {
    seconds = EnemyAnimation(enemyName + "_" + animationToRun + "_" +
                             std::string(EnemyFacingDirectionStringVerifier()));
  }
  // An empty effect still plays a state, "None", so that an effect from an earlier request does
  // not stay on the player.
  EnemySpecialEffectPlayer(specialEffect.empty() ? "None" : specialEffect);
  if (!specialEffectSound.empty()) PlayEnemySound(specialEffectSound, 0);
  // Action 0 has nothing to follow the clip, so the sequence ends here without waiting.
  if (specialAction == 0) co_return;
  // A missing clip has length 0: the action follows without waiting.
  if (seconds > 0) co_await WaitSeconds{seconds};
  EnemyActionsAfterAnimationVerifier(specialAction);
}

// The length is found by comparing clip names with the state name, so a clip has to be named
// exactly like its state. Otherwise the result is 0 and a follow-up action runs at once.
float EnemyBase::EnemyAnimation(std::string_view enemyAnimationName) {
  PlayOn(animator, enemyAnimationName);
  float length = 0;
  if (animationControls == nullptr) return length;
  for (const platform::AnimationClip& clip : animationControls->Clips()) {
    if (clip.name == enemyAnimationName) length = clip.length;
  }
  return length;
}

void EnemyBase::EnemySpecialEffectPlayer(std::string_view specialEffect) {
  PlayOn(specialEffectsAnimator, std::string(kEffectPrefix) + std::string(specialEffect));
}

void EnemyBase::EnemyEffectAnimationSecondary(std::string_view specialEffect) {
  PlayOn(specialEffectsAnimator02, std::string(kEffectPrefix) + std::string(specialEffect));
}

// This is more than a lookup: each call also plays the hint and the alert. The choice rests on the
// exact enemyName, so a renamed kind falls through to the empty pair at the end.
EnemyBase::AttackEffect EnemyBase::EnemyAttackSpecialEffect() {
  EnemyEffectAnimationSecondary("Attack_Hint");
  PlayEnemySound("Enemy_Alert", 0);
  if (enemyName == "EnemyStaticDefense" || enemyName == "EnemyStaticDefense180" ||
      enemyName == "EnemyMovingProyectile") {
    return {"Attack_FireExplosion", "Enemy_SpecialEffects_Attack_Explosion"};
  }
  if (enemyName == "EnemyStatic" || enemyName == "EnemyStatic_Firewall") {
    // Facing up gives "Attack_FireBlast_Top"; the blast has its own state for left and for right,
    // unlike the body animations.
    return {"Attack_FireBlast_" + std::string(EnemyEffectFacingDirectionStringVerifier()),
            "Enemy_Attack_01"};
  }
  if (enemyName == "EnemyMoving" || enemyName == "EnemyMovingJumping") {
    // The empty effect reaches the controller, which turns it into "None"; only the sound is
    // specific to these movers.
    return {"", "Enemy_Attack_02"};
  }
  return {};
}

void EnemyBase::EnemyMeleeAttackStart(std::string_view animationToRun) {
  std::string effect = EnemyAttackSpecialEffect().effect;
  std::string sound = EnemyAttackSpecialEffect().sound;
  // Action 0 is passed, so nothing happens to this enemy when the attack clip ends.
  StartSequence(EnemyAnimationController(std::string(animationToRun), std::move(effect),
                                         std::move(sound), 0));
}

void EnemyBase::EnemyActionsAfterAnimationVerifier(int32_t specialAction) {
  switch (specialAction) {
    case 1:
      EnemyActionDefeatedAfterAnimation(true);
      break;
    case 2:
      EnemyActionFlipAfterAnimation();
      break;
    case 3:
      EnemyActionDefeatedAfterSkill04Animation();
      break;
    default:
      break;
  }
}

void EnemyBase::EnemyActionDefeatedAfterAnimation(bool energyCanBeAbsorved) {
  // Undo makes the sprite opaque again.
  if (SpriteRenderer* sprite = EnemySprite()) sprite->SetColor(kTransparentWhite);
  // The pulse fades only if enemyIsAlive is already false here, so the defeat has to be recorded
  // before this action runs.
  EnemyEnergyHideIndicator(energyCanBeAbsorved);
  // Clears what the secondary player shows, such as the attack hint. The other path skips this
  // because its caller plays "Skill04" there next.
  if (energyCanBeAbsorved) EnemyEffectAnimationSecondary("None");
  if (enemyParticles != nullptr) enemyParticles->Play();
}

void EnemyBase::EnemyActionFlipAfterAnimation() {
  // Sets the flip and does not toggle it, so a second call leaves the sprite flipped.
  if (SpriteRenderer* sprite = EnemySprite()) sprite->SetFlipX(true);
}

void EnemyBase::EnemyActionDefeatedAfterSkill04Animation() {
  // With false, a carrier's pulse still fades out, but the absorption animation and its sound are
  // left out.
  EnemyActionDefeatedAfterAnimation(false);
  EnemyEffectAnimationSecondary("Skill04");
}

// Left and right share "Side", so the state name alone cannot tell them apart; that is left to the
// sprite's horizontal flip.
std::string_view EnemyBase::EnemyFacingDirectionStringVerifier() const {
  switch (enemyFacingDirection) {
    case EnemyFacingDirections::facingLeft:
    case EnemyFacingDirections::facingRight:
      return "Side";
    case EnemyFacingDirections::facingUp:
      return "Top";
    case EnemyFacingDirections::facingDown:
      return "Down";
  }
  return {};
}

std::string_view EnemyBase::EnemyEffectFacingDirectionStringVerifier() const {
  switch (enemyFacingDirection) {
    case EnemyFacingDirections::facingLeft:
      return "Left";
    case EnemyFacingDirections::facingRight:
      return "Right";
    case EnemyFacingDirections::facingUp:
      return "Top";
    case EnemyFacingDirections::facingDown:
      return "Down";
  }
  return {};
}

// Writes no history. A caller that stuns during a phase has to update the newest stun entry
// itself, as EnemyMoving does on the stun spark.
void EnemyBase::EnemyStunned() {
  StartSequence(EnemyAnimationController("Stunned", "Stunned01", "", 0));
  EnemyEffectAnimationSecondary("Stunned02");
  enemyIsStunnedStage = 3;
}

void EnemyBase::EnemyEnegryIndicator() {
  // Only carriers ever show the energy point, whoever asks.
  if (!enemyEnergyPoint) return;
  SetRate(enemyEnergyParticles, 20);
  StartSequence(EnemyEnergyPulseShowObject());
  RestartAndPlay(enemyEnergyAnimator02, "EnergyPrismEnemy_Idle");
}

// Unlike the set-up call, this does not restart the idle state. enemyIsAlive has to be true again
// beforehand, or the fade-in ends at once.
void EnemyBase::EnemyEnrgyVerification() {
  if (!enemyEnergyPoint) return;
  SetRate(enemyEnergyParticles, 20);
  StartSequence(EnemyEnergyPulseShowObject());
}

void EnemyBase::EnemyEnergyHideIndicator(bool energyCanBeAbsorved) {
  if (!enemyEnergyPoint) return;
  SetRate(enemyEnergyParticles, 0);
  StartSequence(EnemyEnergyPulseHideObject(false));
  // The emitter and the pulse are switched off for either kind of defeat; what follows belongs to
  // absorption alone.
  if (!energyCanBeAbsorved) return;
  RestartAndPlay(enemyEnergyAnimator, "EnergyPrismEnemy_Active");
  PlayEnemySound("GameScene_EnergyPrism_Active", 0.3f);
}

Sequence EnemyBase::EnemyEnergyPulseShowObject() {
  // enemyPulseShowing is set before the first wait, so a second request during the fade returns
  // here and does not start a rival one.
  if (!enemyEnergyPoint || !enemyIsAlive || enemyPulseShowing) co_return;
  enemyPulseShowing = true;
  const float step = kPulseStepsPerFixedStep * GetTime().FixedDeltaTime();
  // With a fixed step of 0.05 s, t grows by 0.25: 0.25, 0.5, 0.75, 1 and 1.25. The test comes
  // after the wait, so the fifth pass is drawn too, clamped to full strength.
  for (float t = step;; t += step) {
    EnemyEnergyPulseColor(kTransparentWhite, kOpaqueWhite, t);
    co_await NextFixedStep{};
    if (t > 1) break;
  }
  EnemyEnergyPulseColor(kTransparentWhite, kOpaqueWhite, 1);
}

// The argument says which state the caller expects: false after a defeat, true when a living mover
// sets off. If enemyIsAlive differs, the pulse stays as it is.
Sequence EnemyBase::EnemyEnergyPulseHideObject(bool enemyNeedsToBeAlive) {
  if (!enemyEnergyPoint || enemyIsAlive != enemyNeedsToBeAlive || !enemyPulseShowing) co_return;
  enemyPulseShowing = false;
  const float step = kPulseStepsPerFixedStep * GetTime().FixedDeltaTime();
  for (float t = step;; t += step) {
    EnemyEnergyPulseColor(kOpaqueWhite, kTransparentWhite, t);
    co_await NextFixedStep{};
    if (t > 1) break;
  }
  EnemyEnergyPulseColor(kOpaqueWhite, kTransparentWhite, 1);
}

SpriteRenderer* EnemyBase::EnemySprite() const {
  return Owner().GetComponent<SpriteRenderer>();
}

void EnemyBase::PlayEnemySound(std::string_view soundName, float soundDelay) const {
  if (AudioManager::instance != nullptr) AudioManager::instance->PlaySound(soundName, soundDelay);
}

void EnemyBase::EnemyEnergyPulseColor(Color from, Color to, float t) const {
  auto* pulse = platform::ComponentOf<SpriteRenderer>(enemyEnergyPulseObject);
  // Clamping matters because the fades let t run past 1 on their last pass.
  if (pulse != nullptr) pulse->SetColor(Blend(from, to, platform::Clamp01(t)));
}

}  // namespace skarnwell
