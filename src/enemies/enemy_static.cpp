#include "enemies/enemy_static.h"

namespace skarnwell {

void EnemyStatic::Start() {}

void EnemyStatic::EnemySetUp() {}

void EnemyStatic::EnemyStaticSetUpProperties() {}

void EnemyStatic::EnemyStaticIdleAnimations() {}

void EnemyStatic::EnemyInitialActions() {}

void EnemyStatic::EnemyStaticActions() {}

void EnemyStatic::EnemyVSHeroVerification(bool /*onEnemyEarlyStateVerifier*/) {}

void EnemyStatic::EnemyFirewallVSHeroVerification() {}

bool EnemyStatic::EnemyFacingHeroVerification(bool /*portalVerifier*/) {
  return false;
}

void EnemyStatic::FireWallPopulateList() {}

void EnemyStatic::FireWallStartAnimation() {}

void EnemyStatic::FireWallLowAnimation() {}

void EnemyStatic::FireWallEndAnimation() {}

void EnemyStatic::FireWallAnimationsAndParticleSetUp(std::string_view /*firewallAnimation*/,
                                                     platform::SceneObject* /*particlesObject*/,
                                                     float /*particles01Rate*/,
                                                     float /*particles02Rate*/) {}

}  // namespace skarnwell
