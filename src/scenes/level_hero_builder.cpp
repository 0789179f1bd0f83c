/*
 * Builds the hero of a level scene from what earlier builders left in the shared LevelSceneParts.
 * The board, camera, game logic and display pointers are copied as they stand at the call, so
 * those parts have to be filled in first. The level's values and start cell follow, then the child
 * objects, and the finished hero goes back into the parts for later steps.
 */
#include "scenes/level_hero_builder.h"

#include "board/position_renderer_sorting.h"
#include "hero/hero.h"
#include "platform/animation_player.h"
#include "platform/particle_emitter.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "rules/level_file.h"
#include "scenes/level_resources.h"
#include "scenes/level_scene_parts.h"
#include "scenes/scene_object_kit.h"

namespace skarnwell {

namespace {

void ApplyLevelValues(Hero& hero, const LevelSceneParts& parts) {
  const LevelDescription& level = *parts.level;
  hero.startHeroPosition = level.startHeroPosition;
  hero.heroFacingDirection = level.heroFacingDirection;
  hero.heroSpecialSkillsEnergyPoints = level.heroSpecialSkillsEnergyPoints;
  hero.skill01EnergyPointsCost = level.skill01EnergyPointsCost;
  hero.skill02EnergyPointsCost = level.skill02EnergyPointsCost;
  hero.skill03EnergyPointsCost = level.skill03EnergyPointsCost;
  hero.skill04EnergyPointsCost = level.skill04EnergyPointsCost;
  // A start position that is no cell leaves heroPosition and the object's place untouched. For a
  // real cell the entry in parts.cells is used unchecked, so BuildLevelBoard must have run before.
  if (IsCell(level.startHeroPosition)) {
    hero.heroPosition = parts.cells[CellIndex(level.startHeroPosition)];
    hero.Owner().SetWorldPosition(hero.heroPosition->WorldPosition());
  }
}

void BuildHeroChildren(platform::SceneObject& object, Hero& hero, const LevelResources& resources) {
  platform::SceneObject& effects =
      scene_kit::AnimatedChild(object, "HeroSpecialEffects", resources, "HeroSpecialEffects");
  // AnimatedChild has to supply the sprite renderer, as the pointer is used without a check just
  // below.
  hero.effectsRenderer = effects.GetComponent<platform::SpriteRenderer>();
  // Lightning, slashes and auras show over the hero and every piece, as the enemies' do.
  hero.effectsRenderer->SetSortingOrder(scene_kit::kEffectsSortingOrder);
  hero.effectsAnimator = effects.GetComponent<platform::AnimationPlayer>();
  // Created after the effects object, because child indices follow creation order.
  platform::SceneObject& particles = object.CreateChild("HeroParticles");
  hero.heroParticlesDefeat =
      &particles.CreateChild("HeroParticlesDefeat").AddComponent<platform::ParticleEmitter>();
}

}  // namespace

void BuildLevelHero(LevelSceneParts& parts) {
  platform::SceneObject& object = parts.scene->CreateObject("Hero");
  platform::AnimationPlayer& animator = scene_kit::Animated(object, *parts.resources, "Hero");
  scene_kit::Sprite(object, "Sprites/Hero/Idle");
  auto& hero = object.AddComponent<Hero>();
  hero.hero = &hero;
  hero.heroCharacter = &object;
  hero.animator = &animator;
  hero.animationControls = animator.AnimationSetInUse();
  // Plain pointer copies: a part assigned after this point does not reach the hero.
  hero.movePositions = parts.movePositions;
  hero.gameLogicAccess = parts.gameLogic;
  hero.cameraManager = parts.cameraManager;
  hero.uiGameCanvas = parts.uiGameCanvas;
  hero.uiGameScene = parts.uiGameScene;
  ApplyLevelValues(hero, parts);
  BuildHeroChildren(object, hero, *parts.resources);
  object.AddComponent<PositionRendererSorting>();
  parts.hero = &hero;
}

}  // namespace skarnwell
