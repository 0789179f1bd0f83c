/*
 * Runs an energy prism from its placement to its collection. Start finds the other objects, then
 * places, registers and shows the source. After that, each call of EnergySourceCollectedVerifier
 * compares the hero's landing cell with the source's own and calls Collect on the first match. The
 * flag energySourceCollected keeps the point from being given twice, while the tracking list grows
 * by one entry per call whatever happened.
 */
#include "board/energy_source.h"

#include <string_view>

#include "audio/audio_manager.h"
#include "board/move_positions.h"
#include "hero/hero.h"
#include "level_ui/ui_game_scene.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/particle_emitter.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "turn/game_logic.h"

namespace skarnwell {

using platform::SceneObject;
using platform::Vector3;

namespace {

constexpr Vector3 kCellOffset{-0.3f, -0.725f, 0};
constexpr float kParticlesPerSecond = 5;
constexpr int32_t kMaxEnergyPoints = 3;

void SetPrismAlpha(const SceneObject& prism, float alpha) {
  if (auto* renderer = prism.GetComponent<platform::SpriteRenderer>()) {
    renderer->SetColor(renderer->GetColor().WithAlpha(alpha));
  }
}

}  // namespace

void EnergySource::Start() {
  // An inactive source leaves before it registers, so Start gives it no index in energySourcesList
  // and no history entry.
  if (!Owner().ActiveInHierarchy()) return;
  energySource = &Owner();
  gameLogic = GetEngine().FindComponent<GameLogic>("GameLogic");
  hero = GetEngine().FindComponent<Hero>("Hero");
  SceneObject* particles = Owner().Child(1);
  // Must be set before EnergySourceAnimationStart, which skips the particles while this is null.
  energySourceParticles =
      particles != nullptr ? particles->GetComponent<platform::ParticleEmitter>() : nullptr;
  PositionEnergySource();
  AddEnergySource();
  EnergySourceAnimationStart();
}

void EnergySource::PositionEnergySource() {
  // Also run by level authoring, before Start has found anything.
  energySource = &Owner();
  movePositions = GetEngine().FindComponent<MovePositions>("MovingPositions");
  if (movePositions == nullptr) return;
  // A source left on MovePointDefault ends up on MovePointA01, the cell AssignMovePosition falls
  // back to.
  energySourceMovePoint = movePositions->AssignMovePosition(energySourcePosition);
  if (energySourceMovePoint == nullptr) return;
  Owner().SetWorldPosition(energySourceMovePoint->WorldPosition() + kCellOffset);
}

void EnergySource::AddEnergySource() {
  if (gameLogic != nullptr) gameLogic->energySourcesList.push_back(&Owner());
  energySourceCollectedTrackingList.push_back(false);
}

void EnergySource::EnergySourceAnimationStart() {
  // The prism is drawn in its own colours at full strength.
  if (auto* renderer = Owner().GetComponent<platform::SpriteRenderer>()) {
    renderer->SetColor(platform::Color{1, 1, 1, 1});
  }
  if (energySourceParticles != nullptr) {
    energySourceParticles->SetEmissionRate(kParticlesPerSecond);
    // A stopped emitter would ignore its rate; playing again while playing changes nothing.
    energySourceParticles->Play();
  }
}

void EnergySource::EnergySourceAnimationEnd() {
  // Only the prism's alpha changes. The object stays active, so child 0 can still play its effect.
  SetPrismAlpha(Owner(), 0);
  SceneObject* effect = Owner().Child(0);
  auto* effectPlayer =
      effect != nullptr ? effect->GetComponent<platform::AnimationPlayer>() : nullptr;
  if (effectPlayer != nullptr) effectPlayer->Play("EnergyPrismActive_On");
  if (energySourceParticles != nullptr) energySourceParticles->SetEmissionRate(0);
}

void EnergySource::EnergySourceCollectedVerifier() {
  if (!HeroLandedOnSource()) {
    // Repeats the current flag. A source taken on turn 2 and left on turn 3 has the history false,
    // false, true, true, the first entry being the start.
    energySourceCollectedTrackingList.push_back(energySourceCollected);
    return;
  }
  if (!energySourceCollected) Collect();
  energySourceCollectedTrackingList.push_back(true);
}

bool EnergySource::HeroLandedOnSource() const {
  // Collect uses the hero without a null test of its own and relies on this one having passed.
  if (hero == nullptr || hero->newPosition == nullptr || energySourceMovePoint == nullptr) {
    return false;
  }
  // Compares the two cells rather than the prism's own position, which is shifted by kCellOffset.
  return platform::IsSamePosition(hero->newPosition->WorldPosition(),
                                  energySourceMovePoint->WorldPosition());
}

void EnergySource::Collect() {
  Log().Write("Energy Source has been collected");
  energySourceCollected = true;
  EnergySourceAnimationEnd();
  if (AudioManager::instance != nullptr) {
    AudioManager::instance->PlaySound("GameScene_EnergyPrism_Active");
  }
  const int32_t energy = hero->heroSpecialSkillsEnergyPoints;
  // Energy 0, 1 and 2 go up by one; 3 or more gives 3. A hero already full still uses up the
  // source.
  hero->heroSpecialSkillsEnergyPoints =
      energy >= kMaxEnergyPoints - 1 ? kMaxEnergyPoints : energy + 1;
  if (hero->uiGameScene != nullptr) {
    hero->uiGameScene->UIUpdateEnergyIndicatorImages(hero->heroSpecialSkillsEnergyPoints);
  }
}

}  // namespace skarnwell
