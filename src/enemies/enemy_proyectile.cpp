/*
 * Decides whether a shooter has a clear straight shot at the hero and fires it when asked. The
 * test runs in three stages, each calling the next: pick the board line that holds the shooter,
 * cut out the cells up to the hero, then walk them looking for something in the way. The stages
 * return nothing; the answer and the pending request to fire live in two member flags. Start has
 * to find the enemy, the hero and GameLogic first. The shot is a sequence that marks the hero as
 * no longer alive at launch and ends the game on arrival.
 */
#include "enemies/enemy_proyectile.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "audio/audio_manager.h"
#include "board/move_point.h"
#include "board/obstacle_point.h"
#include "enemies/enemy_base.h"
#include "hero/hero.h"
#include "level_ui/defeat_causes.h"
#include "level_ui/ui_game_scene.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/time.h"
#include "turn/game_logic.h"

namespace skarnwell {

using platform::SceneObject;
using platform::Sequence;
using platform::Vector3;
using Facing = EnemyFacingDirections;

namespace {

// World units per second.
constexpr float kProyectileSpeed = 10;
// Time between the start of the attack clips and the projectile leaving the shooter.
constexpr float kAimSeconds = 0.45f;
// How long the projectile stays in view after arriving, so its end clip can be seen.
constexpr float kHitSeconds = 0.3f;

// An ObstaclePoint whose flag is off does not block, so the flag counts, not just the component.
bool IsObstacle(const SceneObject* object) {
  const auto* mark = platform::ComponentOf<ObstaclePoint>(object);
  return mark != nullptr && mark->isPointObstacle;
}

// Gives the link on that side of the cell, not the neighbour cell: an obstacle can stand between
// two free cells.
SceneObject* ConnectionTowards(const MovePoint& cell, Facing direction) {
  switch (direction) {
    case Facing::facingLeft:
      return cell.connectionLeft;
    case Facing::facingRight:
      return cell.connectionRight;
    case Facing::facingUp:
      return cell.connectionUp;
    case Facing::facingDown:
      return cell.connectionDown;
  }
  return nullptr;
}

// An object without an AnimationPlayer is skipped, so the projectile can still fly without its
// clips.
void Play(SceneObject& object, std::string_view state) {
  auto* player = object.GetComponent<platform::AnimationPlayer>();
  if (player == nullptr) return;
  player->SetEnabled(false);
  player->SetEnabled(true);
  player->Play(state);
}

void PlaySound(std::string_view name) {
  if (AudioManager::instance != nullptr) AudioManager::instance->PlaySound(name);
}

}  // namespace

// Adding one keeps 0 free for None, and ShootingDirection subtracts it again. Both enums must
// therefore list the facings in the same order: facingUp is 3 here and 2 there.
EnemyProyectileFacingDirections ProyectileDirectionOf(std::optional<EnemyFacingDirections> facing) {
  if (!facing) return EnemyProyectileFacingDirections::None;
  return static_cast<EnemyProyectileFacingDirections>(static_cast<int32_t>(*facing) + 1);
}

// A reference that is already set is kept; only null ones are looked up.
void EnemyProyectile::Start() {
  if (gameLogic == nullptr) gameLogic = GetEngine().FindComponent<GameLogic>("GameLogic");
  if (hero == nullptr) hero = GetEngine().FindComponent<Hero>("Hero");
  if (enemyBaseObj == nullptr) enemyBaseObj = Owner().GetComponent<EnemyBase>();
}

// Worked out on each call, so the line of fire of a static shooter that rotates turns with it,
// while a moving one keeps its side whichever way it walks. No value means it does not shoot.
std::optional<EnemyFacingDirections> EnemyProyectile::ShootingDirection() const {
  if (enemyBaseObj == nullptr) return std::nullopt;
  if (enemyBaseObj->enemyIsStatic) return enemyBaseObj->enemyFacingDirection;
  if (enemyProyectileFacingDirection == EnemyProyectileFacingDirections::None) return std::nullopt;
  return static_cast<Facing>(static_cast<int32_t>(enemyProyectileFacingDirection) - 1);
}

// The result is cleared before any test, so every early return below and in the next stage reads
// as no line to the hero.
void EnemyProyectile::FindEnemyPositionInRowOrColumn(bool enemyProyectileAttackVerifier) {
  enemyProyectileAttackVerification = enemyProyectileAttackVerifier;
  enemyProyectileInPathWithHero = false;
  const std::optional<Facing> direction = ShootingDirection();
  if (!direction || gameLogic == nullptr || enemyBaseObj == nullptr) return;
  const bool alongRow = *direction == Facing::facingLeft || *direction == Facing::facingRight;
  GameLogic& g = *gameLogic;
  const std::array<const std::vector<SceneObject*>*, 5> rows{&g.RowA, &g.RowB, &g.RowC, &g.RowD,
                                                             &g.RowE};
  const std::array<const std::vector<SceneObject*>*, 9> columns{
      &g.Column00, &g.Column01, &g.Column02, &g.Column03, &g.Column04,
      &g.Column05, &g.Column06, &g.Column07, &g.Column08};
  // Cells are matched by object, not by coordinates, so enemyPosition must be the same object the
  // board lists hold.
  const auto contains = [&](const std::vector<SceneObject*>* line) {
    return std::find(line->begin(), line->end(), enemyBaseObj->enemyPosition) != line->end();
  };
  if (alongRow) {
    auto row = std::find_if(rows.begin(), rows.end(), contains);
    if (row != rows.end()) IsolatePathBetweenEnemyAndHero(**row);
  } else {
    auto column = std::find_if(columns.begin(), columns.end(), contains);
    if (column != columns.end()) IsolatePathBetweenEnemyAndHero(**column);
  }
}

void EnemyProyectile::IsolatePathBetweenEnemyAndHero(
    const std::vector<SceneObject*>& rowOrColumnToCheck) {
  if (hero == nullptr || !hero->heroIsAlive || hero->heroPosition == nullptr) return;
  const auto& line = rowOrColumnToCheck;
  const auto heroAt = std::find(line.begin(), line.end(), hero->heroPosition);
  const auto shooterAt = std::find(line.begin(), line.end(), enemyBaseObj->enemyPosition);
  // A hero outside the shooter's own line cannot be hit.
  if (heroAt == line.end() || shooterAt == line.end()) return;
  if (enemyBaseObj->enemyIsStunnedStage > 0) return;
  if (!LooksTowards(*ShootingDirection(), enemyBaseObj->enemyPosition->WorldPosition(),
                    hero->heroPosition->WorldPosition())) {
    return;
  }
  // From the shooter's own cell up to the cell before the hero's.
  std::vector<SceneObject*> path;
  // With the shooter at index 1 and the hero at 4 the path is cells 1, 2, 3; with the shooter at 4
  // and the hero at 1 it is 4, 3, 2. Walking outward from the shooter matches the direction used
  // for the connections.
  const auto i = shooterAt - line.begin();
  const auto j = heroAt - line.begin();
  if (i < j) {
    for (auto k = i; k < j; ++k) path.push_back(line[k]);
  } else {
    for (auto k = i; k > j; --k) path.push_back(line[k]);
  }
  ObstacleOnPathVerification(path);
}

void EnemyProyectile::ObstacleOnPathVerification(
    const std::vector<SceneObject*>& isolatedPathList) {
  const Facing direction = *ShootingDirection();
  for (std::size_t k = 0; k < isolatedPathList.size(); ++k) {
    SceneObject* cell = isolatedPathList[k];
    const MovePoint* point = platform::ComponentOf<MovePoint>(cell);
    bool blocked = IsObstacle(cell);
    // Cell 0 is the shooter's own, where it would find itself and block its own shot. Defeated
    // enemies do not stop a shot.
    if (k > 0 && point != nullptr && point->enemyAtPosition != nullptr) {
      const auto* standing = point->enemyAtPosition->GetComponent<EnemyBase>();
      blocked = blocked || (standing != nullptr && standing->enemyIsAlive);
    }
    // A cell with no connection that way lets the shot fly over the gap; only an obstacle on the
    // connection stops it.
    if (point != nullptr) blocked = blocked || IsObstacle(ConnectionTowards(*point, direction));
    if (blocked) {
      enemyProyectileInPathWithHero = false;
      return;
    }
    // Reached only when the last cell and its connection towards the hero are free too. The hero's
    // own cell is not in the path and is not tested.
    if (k + 1 == isolatedPathList.size()) {
      enemyProyectileInPathWithHero = true;
      if (enemyProyectileAttackVerification) {
        // Dropped before the shot starts, so one request fires at most once.
        enemyProyectileAttackVerification = false;
        StartSequence(ProyectileAttack());
      }
    }
  }
}

Sequence EnemyProyectile::ProyectileAttack() {
  if (gameLogic == nullptr || hero == nullptr || enemyBaseObj == nullptr) co_return;
  // The early or normal stage is carried over into the defeat state, which picks the game over
  // state at the end of the flight.
  if (gameLogic->gameState == GameStates::OnEnemyEarlyState) {
    gameLogic->gameState = GameStates::OnHeroDefeatedEarlyState;
  } else if (gameLogic->gameState == GameStates::OnEnemyState) {
    gameLogic->gameState = GameStates::OnHeroDefeatedState;
  }
  // No other danger strikes a hero the shot is already on its way to.
  hero->heroIsAlive = false;
  if (hero->uiGameScene != nullptr) hero->uiGameScene->UIDefeatCause(DefeatCauses::shot);
  // Both ends are fixed here, so the flight stays straight even if something moves during it.
  const Vector3 from = enemyBaseObj->enemyPosition->WorldPosition();
  const Vector3 to = hero->heroPosition->WorldPosition();
  SceneObject* projectile = GetEngine().FindObject("EnemyProyectile");
  auto* sprite = platform::ComponentOf<platform::SpriteRenderer>(projectile);
  if (sprite != nullptr) sprite->SetVisible(false);
  if (projectile != nullptr) projectile->SetWorldPosition(from);
  if (sprite != nullptr) sprite->SetVisible(true);

  enemyBaseObj->StartSequence(enemyBaseObj->EnemyAnimationController("Attack", "", "", 0));
  enemyBaseObj->EnemyEffectAnimationSecondary("Attack_Hint");
  PlaySound("Enemy_Alert");
  if (projectile != nullptr) Play(*projectile, "Proyectile_Start");
  PlaySound("Enemy_Attack_02");
  co_await platform::WaitSeconds{kAimSeconds};

  const float distance = std::sqrt((to - from).SquaredLength());
  // The share of the flight covered per fixed step. Over 5 units, 10 / 5 gives 2 flights per
  // second, or 0.04 per step if a step lasts 0.02 s. With no distance the value 2 avoids dividing
  // by zero and ends the loop after one pass.
  const float step = distance > 0 ? kProyectileSpeed / distance * GetTime().FixedDeltaTime() : 2;
  for (float t = 0; t <= 1;) {
    t += step;
    if (projectile != nullptr) {
      // The last step can carry t past 1; the clamp makes the projectile stop exactly on the
      // hero's cell.
      projectile->SetWorldPosition(Vector3::Lerp(from, to, platform::Clamp01(t)));
    }
    co_await platform::NextFixedStep{};
  }
  if (projectile != nullptr) Play(*projectile, "Proyectile_End");
  PlaySound("Enemy_Attack_01");
  hero->StartSequence(hero->HeroDefeatedAnimations(0));
  if (gameLogic->gameState == GameStates::OnHeroDefeatedState) {
    hero->HeroDefeatedActions(GameStates::OnGameOverState);
  } else if (gameLogic->gameState == GameStates::OnHeroDefeatedEarlyState) {
    hero->HeroDefeatedActions(GameStates::OnGameOverStateAlt2);
  }
  co_await platform::WaitSeconds{kHitSeconds};
  // Hidden before it is moved away, and kept rather than destroyed because the next shot looks up
  // the same object by name.
  if (sprite != nullptr) sprite->SetVisible(false);
  if (projectile != nullptr) projectile->SetWorldPosition({});
}

}  // namespace skarnwell
