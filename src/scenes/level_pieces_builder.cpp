#include "scenes/level_pieces_builder.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "board/energy_source.h"
#include "board/firewalls.h"
#include "board/portal.h"
#include "board/position_renderer_sorting.h"
#include "board/treasure_chest.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_moving.h"
#include "enemies/enemy_moving_directions.h"
#include "enemies/enemy_proyectile.h"
#include "enemies/enemy_static.h"
#include "platform/animation_player.h"
#include "platform/behaviour.h"
#include "platform/particle_emitter.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "rules/enemy_types.h"
#include "rules/level_file.h"
#include "rules/move_positions_list.h"
#include "scenes/level_resources.h"
#include "scenes/level_scene_parts.h"
#include "scenes/scene_object_kit.h"

namespace skarnwell {

namespace {

using platform::SceneObject;
using scene_kit::PlayerOf;

// The same offsets MovePositions uses when the level starts, so the first frame already shows
// the pieces where they belong.
constexpr platform::Vector3 kGoalOffset{0, -0.14f, 0};
constexpr platform::Vector3 kTreasureOffset{0.4f, -0.2f, 0};
constexpr platform::Vector3 kEnergySourceOffset{-0.3f, -0.725f, 0};
constexpr platform::Vector3 kEnemyEnergyMarkOffset{0, -0.76f, 0};

// The water ripples lie on the floor tiles, under the pieces; other effects over them.
using scene_kit::kEffectsSortingOrder;
static_assert(kEffectsSortingOrder == PositionRendererSorting::sortingOrderBase + 1000);
constexpr int kFloorEffectsSortingOrder = 1;

SceneObject* CellOf(const LevelSceneParts& parts, MovePositionsList position) {
  return IsCell(position) ? parts.cells[CellIndex(position)] : nullptr;
}

void PlaceOn(SceneObject& object, const SceneObject* cell, platform::Vector3 offset = {}) {
  if (cell != nullptr) object.SetWorldPosition(cell->WorldPosition() + offset);
}

// `baseLine`: where the piece's foot lies in its picture, 0 at the top edge and 1 at the bottom.
void SortByHeight(SceneObject& object, bool isStatic, float baseLine = 1) {
  auto& sorting = object.AddComponent<PositionRendererSorting>();
  sorting.isStaticObject = isStatic;
  sorting.spriteBoundYOffset = baseLine;
}

// The chest and the prisms stand where the level start puts them, offset from their cell; their
// pictures carry the opposite offset (pieces.art), so each is drawn standing on the middle of its
// own cell. These are the foot lines of those pictures, for the depth sorting.
constexpr float kChestBaseLine = 0.655f;
constexpr float kPrismBaseLine = 0.427f;

platform::ParticleEmitter& ParticlesChild(SceneObject& parent, std::string name) {
  return parent.CreateChild(std::move(name)).AddComponent<platform::ParticleEmitter>();
}

// Child 0 resting pedestal, 1 open pedestal, 2 and 3 particles, 4 the skill statue (shown only in
// the levels that teach a skill; its child 1 glows).
void BuildGoal(LevelSceneParts& parts) {
  const LevelResources& resources = *parts.resources;
  SceneObject& goal = parts.scene->CreateObject("Goal");
  SceneObject& resting = scene_kit::AnimatedChild(goal, "PedestalGoal", resources, "PedestalGoal");
  scene_kit::Sprite(resting, "Sprites/Goal/PedestalGoal");
  SceneObject& open =
      scene_kit::AnimatedChild(goal, "PedestalGoalActive", resources, "PedestalGoal");
  scene_kit::Sprite(open, "Sprites/Goal/PedestalGoalOpen").SetColor({1, 1, 1, 0});
  ParticlesChild(goal, "PedestalGoalParticles");
  ParticlesChild(goal, "PedestalGoalParticlesIdle");
  SceneObject& statue = scene_kit::HiddenChild(goal, "PedestalGoalStatue");
  scene_kit::Animated(statue, resources, "PedestalGoalStatue");
  scene_kit::Sprite(statue, "Sprites/Goal/PedestalGoalStatue");
  scene_kit::Sprite(statue.CreateChild("PedestalGoalStatueBase"));
  ParticlesChild(statue, "PedestalGoalStatueParticles").SetEmissionRate(0);
  PlaceOn(goal, CellOf(parts, parts.level->goalPosition), kGoalOffset);
  parts.goal = &goal;
}

void BuildTreasureChest(LevelSceneParts& parts) {
  SceneObject& chest = parts.scene->CreateObject("TreasureChest");
  auto& treasure = chest.AddComponent<TreasureChest>();
  treasure.TreasureChestAnimator = &scene_kit::Animated(chest, *parts.resources, "TreasureChest");
  scene_kit::Sprite(chest, "Sprites/Treasure/TreasureChest");
  treasure.treasureChestPosition = CellOf(parts, parts.level->treasurePosition);
  SortByHeight(chest, true, kChestBaseLine);
  PlaceOn(chest, treasure.treasureChestPosition, kTreasureOffset);
  parts.treasureChest = &chest;
}

platform::SpriteRenderer& BuildHiddenSprite(LevelSceneParts& parts, std::string name,
                                            std::string_view setName, std::string_view picture) {
  SceneObject& object = parts.scene->CreateObject(std::move(name));
  scene_kit::Animated(object, *parts.resources, setName);
  platform::SpriteRenderer& sprite = scene_kit::Sprite(object, picture);
  sprite.SetVisible(false);
  return sprite;
}

void BuildSceneEffect(LevelSceneParts& parts, std::string name, int sortingOrder) {
  SceneObject& effect = parts.scene->CreateObject(std::move(name));
  scene_kit::Animated(effect, *parts.resources, "SceneSpecialEffects");
  scene_kit::Sprite(effect).SetSortingOrder(sortingOrder);
}

// A child that plays effect clips over the pieces.
SceneObject& EffectChild(SceneObject& parent, std::string name, const LevelResources& resources,
                         std::string_view setName) {
  SceneObject& child = scene_kit::AnimatedChild(parent, std::move(name), resources, setName);
  scene_kit::Sprite(child).SetSortingOrder(kEffectsSortingOrder);
  return child;
}

// The ring a rotating enemy stands in. The game swaps the enemy's own picture for the plain
// sentinel's whenever it turns, so the ring is what tells the two kinds apart; it is drawn just
// over its enemy and fades with it when the enemy is defeated (and back on an undo).
class TurningRing : public platform::Behaviour {
 public:
  platform::SpriteRenderer* enemy = nullptr;
  platform::SpriteRenderer* ring = nullptr;

  void LateUpdate() override {
    if (enemy == nullptr || ring == nullptr) return;
    ring->SetColor(ring->GetColor().WithAlpha(enemy->GetColor().a));
    ring->SetSortingOrder(enemy->SortingOrder() + 1);
  }
};

void BuildTurningRing(SceneObject& enemy) {
  SceneObject& child = enemy.CreateChild("EnemyTurningRing");
  auto& follower = child.AddComponent<TurningRing>();
  follower.enemy = &scene_kit::Sprite(enemy);
  follower.ring = &scene_kit::Sprite(child, "Sprites/Enemies/enemyStaticRotates01Ring");
}

// Child 0: the two effect players and the defeat particles; child 1: the two energy players
// (the second with the pulse sprite) and the energy particles.
void BuildEnemyChildren(SceneObject& enemy, EnemyBase& base, const LevelResources& resources) {
  SceneObject& effects = enemy.CreateChild("EnemySpecialEffects");
  base.specialEffectsAnimator =
      PlayerOf(EffectChild(effects, "EnemySpecialEffects01", resources, "EnemiesSpecialEffects"));
  base.specialEffectsAnimator02 =
      PlayerOf(EffectChild(effects, "EnemySpecialEffects02", resources, "EnemiesSpecialEffects"));
  base.enemyParticles = &ParticlesChild(effects, "EnemyDefeatedParticles");

  SceneObject& energy = enemy.CreateChild("EnemyEnergy");
  // The mark's crystal is drawn at the top of its picture; lowered so it shines on the enemy's
  // body, inside its own row, not over the cell above.
  energy.SetLocalPosition(kEnemyEnergyMarkOffset);
  base.enemyEnergyAnimator =
      PlayerOf(EffectChild(energy, "EnemyEnergyAbsorb", resources, "EnemyEnergy"));
  SceneObject& pulse = EffectChild(energy, "EnemyEnergyPulse", resources, "EnemyEnergy");
  scene_kit::Sprite(pulse).SetColor({1, 1, 1, 0});
  base.enemyEnergyAnimator02 = PlayerOf(pulse);
  base.enemyEnergyPulseObject = &pulse;
  base.enemyEnergyParticles = &ParticlesChild(energy, "EnemyEnergyParticles");
}

// The set of an enemy kind's clips: the kind's own name when it has a look of its own (the
// rotating kinds, whose states have no prefix; each moving shooter, whose barrel shows where it
// shoots), else its state prefix.
std::string_view EnemyAnimationSetName(const LevelResources& resources, EnemyTypes type) {
  const EnemyTypeTraits& traits = TraitsOf(type);
  const bool ownLook =
      traits.enemyName.empty() || resources.AnimationSetNamed(traits.name) != nullptr;
  return ownLook ? traits.name : traits.enemyName;
}

// A static kind carries EnemyStatic; a moving one EnemyMoving with its EnemyMovingDirections;
// every shooter also EnemyProyectile. References are filled here so nothing searches at start.
EnemyBase& AddEnemyBehaviours(LevelSceneParts& parts, SceneObject& enemy, const LevelEnemy& data) {
  EnemyBase* base = nullptr;
  if (IsStatic(data.enemyType)) {
    auto& fixed = enemy.AddComponent<EnemyStatic>();
    fixed.gameLogic = parts.gameLogic;
    base = &fixed;
  } else {
    auto& mover = enemy.AddComponent<EnemyMoving>();
    mover.gameLogic = parts.gameLogic;
    enemy.AddComponent<EnemyMovingDirections>().enemyMovingObject = &mover;
    base = &mover;
  }
  if (IsShooter(data.enemyType)) {
    auto& shooter = enemy.AddComponent<EnemyProyectile>();
    shooter.gameLogic = parts.gameLogic;
    shooter.enemyBaseObj = base;
    shooter.enemyProyectileFacingDirection = ProyectileDirectionOf(data.shoots);
  }
  return *base;
}

void BuildEnemy(LevelSceneParts& parts, SceneObject& container, const LevelEnemy& data) {
  SceneObject& enemy = container.CreateChild(data.objectName);
  EnemyBase& base = AddEnemyBehaviours(parts, enemy, data);
  base.enemyObject = &enemy;
  base.enemyType = data.enemyType;
  base.startEnemyPosition = data.startEnemyPosition;
  base.enemyFacingDirection = data.enemyFacingDirection;
  base.enemyEnergyPoint = data.enemyEnergyPoint;
  base.enemyPosition = CellOf(parts, data.startEnemyPosition);
  base.animator = &scene_kit::Animated(enemy, *parts.resources,
                                       EnemyAnimationSetName(*parts.resources, data.enemyType));
  base.animationControls = base.animator->AnimationSetInUse();
  BuildEnemyChildren(enemy, base, *parts.resources);
  if (TraitsOf(data.enemyType).enemyRotates) BuildTurningRing(enemy);
  SortByHeight(enemy, false);
  PlaceOn(enemy, base.enemyPosition);
}

void BuildEnemies(LevelSceneParts& parts) {
  SceneObject& moving = parts.scene->CreateObject("EnemiesMoving");
  SceneObject& fixed = parts.scene->CreateObject("EnemiesStatic");
  for (const LevelEnemy& enemy : parts.level->enemies) {
    BuildEnemy(parts, IsMoving(enemy.enemyType) ? moving : fixed, enemy);
  }
}

// Tiles: the burning sprite with its player, then two particle emitters at children 1 and 2.
void BuildFirewalls(LevelSceneParts& parts) {
  SceneObject& container = parts.scene->CreateObject("Firewalls");
  int number = 0;
  for (const LevelPlacement& tile : parts.level->firewalls) {
    SceneObject& object = container.CreateChild(scene_kit::Numbered("Firewall", ++number));
    scene_kit::Animated(object, *parts.resources, "Firewall");
    scene_kit::Sprite(object, "Sprites/Firewall/FirewallOn");
    scene_kit::Sprite(object.CreateChild("FirewallBase"));
    ParticlesChild(object, "FirewallParticles01").SetEmissionRate(0);
    ParticlesChild(object, "FirewallParticles02").SetEmissionRate(0);
    SortByHeight(object, true);
    PlaceOn(object, CellOf(parts, tile.position));
    object.AddComponent<Firewalls>().fireWallPosition = tile.position;
  }
}

// A prism: its own sprite, child 0 the activation effect, child 1 the particles.
void BuildEnergySources(LevelSceneParts& parts) {
  SceneObject& container = parts.scene->CreateObject("EnergySources");
  int number = 0;
  for (const LevelPlacement& placement : parts.level->energySources) {
    SceneObject& object = container.CreateChild(scene_kit::Numbered("EnergySource", ++number));
    scene_kit::Sprite(object, "Sprites/Energy/EnergyPrism");
    auto& source = object.AddComponent<EnergySource>();
    source.energySource = &object;
    source.energySourcePosition = placement.position;
    source.energySourceMovePoint = CellOf(parts, placement.position);
    source.gameLogic = parts.gameLogic;
    source.movePositions = parts.movePositions;
    // The burst and the sparks rise from the middle of the cell, where the prism is drawn.
    EffectChild(object, "EnergySourceEffect", *parts.resources, "EnergySource")
        .SetLocalPosition(kEnergySourceOffset * -1);
    source.energySourceParticles = &ParticlesChild(object, "EnergySourceParticles");
    source.energySourceParticles->Owner().SetLocalPosition(kEnergySourceOffset * -1);
    SortByHeight(object, true, kPrismBaseLine);
    PlaceOn(object, source.energySourceMovePoint, kEnergySourceOffset);
  }
}

void BuildPortals(LevelSceneParts& parts) {
  SceneObject& container = parts.scene->CreateObject("Portals");
  int number = 0;
  for (const LevelPortal& portal : parts.level->portals) {
    SceneObject& object = container.CreateChild(scene_kit::Numbered("Portal", ++number));
    // Both ends of a pair share a look; neighbouring ids differ in shape as well as colour.
    scene_kit::Animated(object, *parts.resources, "Portal")
        .Play("Portal_Idle_" + std::to_string(portal.portalID % 4));
    scene_kit::Sprite(object);
    SortByHeight(object, true);
    PlaceOn(object, CellOf(parts, portal.portalPosition));
    auto& behaviour = object.AddComponent<Portal>();
    behaviour.portalID = portal.portalID;
    behaviour.portalPosition = portal.portalPosition;
    behaviour.movePositions = parts.movePositions;
  }
}

}  // namespace

void BuildLevelPieces(LevelSceneParts& parts) {
  BuildGoal(parts);
  BuildTreasureChest(parts);
  BuildHiddenSprite(parts, "StunSpark", "StunSpark", "Sprites/Effects/StunSpark");
  BuildHiddenSprite(parts, "EnemyProyectile", "EnemyProyectile", "Sprites/Effects/Proyectile")
      .SetSortingOrder(kEffectsSortingOrder);  // it flies over the pieces in its way
  BuildSceneEffect(parts, "SceneSpecialEffect_WaterRipples", kFloorEffectsSortingOrder);
  BuildSceneEffect(parts, "SceneSpecialEffect_BumpClash", kEffectsSortingOrder);
  BuildSceneEffect(parts, "SceneSpecialEffect_StunClash", kEffectsSortingOrder);
}

void BuildLevelOccupants(LevelSceneParts& parts) {
  BuildEnemies(parts);
  BuildFirewalls(parts);
  BuildEnergySources(parts);
  BuildPortals(parts);
}

}  // namespace skarnwell
