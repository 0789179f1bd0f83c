#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "enemies/enemy_base.h"

namespace platform {
class SceneObject;
}

namespace skarnwell {

class GameLogic;

// The ten static kinds: never leave their cell; rotating and 180 kinds turn each enemy phase;
// strike the hero on the faced neighbour (dual: also the opposite one); fire wall kinds also
// strike through their tiles (children of "Firewalls").
class EnemyStatic : public EnemyBase {
 public:
  bool enemyRotates = false;
  bool enemyFireWall = false;
  bool enemy180 = false;
  bool enemyDual = false;
  // Fire wall state: 0 before the first start, 1 on, 2 low, 3 removed.
  int32_t fireWallActive = 0;
  std::vector<platform::SceneObject*> fireWallGameObjects;
  GameLogic* gameLogic = nullptr;

  // Scene start: finds GameLogic, then EnemySetUp().
  void Start() override;

  // Base set-up, flags, registration (2), energy point, idle look, fire walls, history entry.
  void EnemySetUp();
  // Sets the static flags of the kind.
  void EnemyStaticSetUpProperties();
  // Flips for facing left and starts the idle animation (also after an undo).
  void EnemyStaticIdleAnimations();
  // Late stage: rotating kinds turn a quarter clockwise, 180 kinds turn around.
  void EnemyInitialActions();
  // Late stage: records the turn and occupies its cell again.
  void EnemyStaticActions();
  // Strikes a hero on the faced neighbour (dual: or the opposite one).
  void EnemyVSHeroVerification(bool onEnemyEarlyStateVerifier);
  // Strikes a hero standing on any of its fire wall tiles.
  void EnemyFirewallVSHeroVerification();
  // The hero steps onto it: whether it faces the hero's departure point (and attacks unless
  // the hero comes through a portal).
  bool EnemyFacingHeroVerification(bool portalVerifier);

  // Collects the active children of "Firewalls".
  void FireWallPopulateList();
  // Fire walls on.
  void FireWallStartAnimation();
  // Fire walls low (owner stunned).
  void FireWallLowAnimation();
  // Fire walls removed (owner defeated).
  void FireWallEndAnimation();
  // One tile: plays the state and sets the rates of the emitters on its children 1 and 2.
  void FireWallAnimationsAndParticleSetUp(std::string_view firewallAnimation,
                                          platform::SceneObject* particlesObject,
                                          float particles01Rate, float particles02Rate);

 private:
  // The two halves of EnemyInitialActions.
  void EnemyRotateQuarter();
  void EnemyTurnAround();
  // Alive, not stunned, not stationed and not stuck: free to turn this phase.
  bool EnemyCanTurn() const;
  // Strikes the hero when his destination is the tile and he is still alive.
  void FireWallStrikeVerifier(platform::SceneObject* tile);
  // Lowering and removing share their shape: every active tile, then the loop sound stops.
  void FireWallOffAnimations(std::string_view firewallAnimation, float particles02Rate);
};

}  // namespace skarnwell
