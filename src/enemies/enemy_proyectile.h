#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/behaviour.h"
#include "platform/sequence.h"
#include "rules/enemy_facing_directions.h"

namespace platform {
class SceneObject;
}

namespace skarnwell {

class EnemyBase;
class GameLogic;
class Hero;

// A moving shooter's fixed shooting direction: the facings plus one, with None in front.
enum class EnemyProyectileFacingDirections : int32_t {
  None = 0,
  facingLeft = 1,
  facingRight = 2,
  facingUp = 3,
  facingDown = 4,
};

EnemyProyectileFacingDirections ProyectileDirectionOf(std::optional<EnemyFacingDirections> facing);

// The shooter behaviour of every kind with enemyProyectile: finds the hero in its line of fire
// and fires the level's one projectile ("EnemyProyectile") at him.
class EnemyProyectile : public platform::Behaviour {
 public:
  GameLogic* gameLogic = nullptr;
  EnemyBase* enemyBaseObj = nullptr;
  Hero* hero = nullptr;
  bool enemyProyectileInPathWithHero = false;
  bool enemyProyectileAttackVerification = false;
  // Only moving shooters read it; static shooters shoot where they face.
  EnemyProyectileFacingDirections enemyProyectileFacingDirection =
      EnemyProyectileFacingDirections::None;

  void Start() override;

  // The line test; fires when asked to and the line is clear.
  void FindEnemyPositionInRowOrColumn(bool enemyProyectileAttackVerifier);
  void IsolatePathBetweenEnemyAndHero(
      const std::vector<platform::SceneObject*>& rowOrColumnToCheck);
  void ObstacleOnPathVerification(const std::vector<platform::SceneObject*>& isolatedPathList);
  // The shot: the hero is no longer alive at once, and is defeated when it arrives.
  platform::Sequence ProyectileAttack();

  // The direction this shooter fires in, if any.
  std::optional<EnemyFacingDirections> ShootingDirection() const;
};

}  // namespace skarnwell
