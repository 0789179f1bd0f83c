#include "enemies/enemy_base.h"

namespace skarnwell {

void EnemyBase::EnemyBaseSetUp() {}

void EnemyBase::EnemyNameSetUp() {}

void EnemyBase::EnemyBaseSetUpEditor() {}

platform::Sequence EnemyBase::EnemyAnimationController(std::string /*animationToRun*/,
                                                       std::string /*specialEffect*/,
                                                       std::string /*specialEffectSound*/,
                                                       int32_t /*specialAction*/) {
  co_return;
}

float EnemyBase::EnemyAnimation(std::string_view /*enemyAnimationName*/) {
  return 0;
}

void EnemyBase::EnemySpecialEffectPlayer(std::string_view /*specialEffect*/) {}

void EnemyBase::EnemyEffectAnimationSecondary(std::string_view /*specialEffect*/) {}

EnemyBase::AttackEffect EnemyBase::EnemyAttackSpecialEffect() {
  return {};
}

void EnemyBase::EnemyActionsAfterAnimationVerifier(int32_t /*specialAction*/) {}

void EnemyBase::EnemyActionDefeatedAfterAnimation(bool /*energyCanBeAbsorved*/) {}

void EnemyBase::EnemyActionFlipAfterAnimation() {}

void EnemyBase::EnemyActionDefeatedAfterSkill04Animation() {}

std::string_view EnemyBase::EnemyFacingDirectionStringVerifier() const {
  return {};
}

std::string_view EnemyBase::EnemyEffectFacingDirectionStringVerifier() const {
  return {};
}

void EnemyBase::EnemyStunned() {}

void EnemyBase::EnemyEnegryIndicator() {}

void EnemyBase::EnemyEnrgyVerification() {}

void EnemyBase::EnemyEnergyHideIndicator(bool /*energyCanBeAbsorved*/) {}

platform::Sequence EnemyBase::EnemyEnergyPulseShowObject() {
  co_return;
}

platform::Sequence EnemyBase::EnemyEnergyPulseHideObject(bool /*enemyNeedsToBeAlive*/) {
  co_return;
}

}  // namespace skarnwell
