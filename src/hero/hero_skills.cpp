#include "hero/hero_skills.h"

#include "board/move_point.h"
#include "enemies/enemy_base.h"
#include "hero/hero.h"
#include "level_ui/ui_game_scene.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "turn/game_logic.h"

namespace skarnwell {

namespace {

platform::SpriteRenderer* StunSparkRenderer(const platform::Engine& engine) {
  platform::SceneObject* spark = engine.FindObject("StunSpark");
  return spark != nullptr ? spark->GetComponent<platform::SpriteRenderer>() : nullptr;
}

// Hidden, moved, then shown: the spark never shows on its way to the new cell.
void PlaceStunSpark(const platform::Engine& engine, platform::Vector3 position, bool shown) {
  platform::SpriteRenderer* renderer = StunSparkRenderer(engine);
  if (renderer == nullptr) return;
  renderer->SetVisible(false);
  renderer->Owner().SetWorldPosition(position);
  renderer->SetVisible(shown);
}

}  // namespace

void HeroSpecialSkills::HeroSpecialSkillsInitialize() {
  platform::SceneObject* object = GetEngine().FindObject("Hero");
  hero = object != nullptr ? object->GetComponent<Hero>() : nullptr;
}

void HeroSpecialSkills::HeroPreSpecialSkillUpdates() {
  Hero& self = *SelfHero();
  self.HeroResetPositionsVerifiers();
  if (self.gameLogicAccess != nullptr) self.gameLogicAccess->ResetCursorOnAllPositions();
  self.HeroSubstractSpecialSkillPoints(self.heroSpecialSkillPointsCost);
  if (self.uiGameScene != nullptr) {
    self.uiGameScene->UIUpdateSkillSelectedImageOff(self.heroSpecialSkill, true);
  }
  self.heroSpecialSkill = HeroSpecialSkillsList::none;
}

platform::Sequence HeroSpecialSkills::HeroSpecialSkillStationary() {
  co_return;
}

platform::Sequence HeroSpecialSkills::HeroSpecialSkillFlashMove() {
  co_return;
}

platform::Sequence HeroSpecialSkills::HeroSpecialSkillStunSpark() {
  co_return;
}

platform::Sequence HeroSpecialSkills::HeroSpecialSkillLightningStrike() {
  co_return;
}

void HeroSpecialSkills::StunSparkThrowAnimation(platform::SceneObject* throwPosition) {
  StunSparkActiveAnimation(throwPosition);
}

void HeroSpecialSkills::StunSparkActiveAnimation(platform::SceneObject* activePosition) {
  if (activePosition == nullptr) return;
  if (auto* cell = activePosition->GetComponent<MovePoint>()) cell->isPositionStun = true;
  Log().Write(activePosition->Name() + " is Stunned");
  SelfHero()->stunPositionActive = activePosition;
  PlaceStunSpark(GetEngine(), activePosition->WorldPosition(), true);
}

void HeroSpecialSkills::StunSparkRemoveAnimation() {
  Hero& self = *SelfHero();
  if (self.gameLogicAccess != nullptr) {
    for (platform::SceneObject* position : self.gameLogicAccess->levelPositions) {
      if (auto* cell = position->GetComponent<MovePoint>()) cell->isPositionStun = false;
    }
  }
  self.stunPositionActive = nullptr;
  PlaceStunSpark(GetEngine(), {}, false);
}

void HeroSpecialSkills::StunSparkResetAnimations(std::string_view enemyStunnedName) {
  Hero& self = *SelfHero();
  if (self.gameLogicAccess == nullptr) return;
  for (const GameLogic::EnemyInLevel& entry : self.gameLogicAccess->enemiesInLevel) {
    EnemyBase* enemy = entry.enemyBase;
    if (enemy == nullptr || !enemy->enemyIsAlive || entry.enemyObject == nullptr ||
        entry.enemyObject->Name() == enemyStunnedName) {
      continue;
    }
    const int32_t stage = enemy->enemyIsStunnedStage;
    if (stage < 1 || stage > 3) continue;
    enemy->EnemySpecialEffectPlayer(stage >= 2 ? "Stunned01" : "None");
    enemy->EnemyEffectAnimationSecondary("Stunned02");
  }
}

Hero* HeroSpecialSkills::SelfHero() {
  // Both classes are one behaviour, so before the level start sets `hero` the object itself is
  // the hero.
  return hero != nullptr ? hero : dynamic_cast<Hero*>(this);
}

void HeroSpecialSkills::HeroSpecialSkillCursorLayoutVerifier(
    HeroSpecialSkillsCursorDirections /*inputDirection*/) {}

void HeroSpecialSkills::HeroSpecialSkillCursorExtraCross(
    HeroSpecialSkillsCursorDirections /*inputDirection*/) {}

void HeroSpecialSkills::HeroSpecialSkillCursorExtraCrossHighlighting(
    HeroSpecialSkillsCursorDirections /*cursorDirection*/, platform::SceneObject* /*position*/,
    platform::SceneObject* /*extraPosition*/, platform::SceneObject* /*oppositePosition*/,
    platform::SceneObject* /*oppositeExtraPosition*/) {}

void HeroSpecialSkills::HeroSpecialSkillCursorSquareShaped(
    HeroSpecialSkillsCursorDirections /*inputDirection*/) {}

void HeroSpecialSkills::HeroSquareShapedCursorHighlighting(
    platform::SceneObject* /*cursorPosition01*/, platform::SceneObject* /*cursorPosition02*/,
    platform::SceneObject* /*cursorPosition03*/, platform::SceneObject* /*cursorPosition04*/,
    platform::SceneObject* /*cursorPosition05*/) {}

void HeroSpecialSkills::HeroEnemyPositionsCursorHighlighting(
    HeroSpecialSkillsCursorDirections /*inputDirection*/) {}

}  // namespace skarnwell
