#include "turn/game_logic.h"

namespace skarnwell {

void GameLogic::Start() {}

void GameLogic::RegisterEnemy(EnemyBase* /*enemy*/, int32_t /*enemyKind*/) {}

void GameLogic::SkillsAvailableVerifier() {}

void GameLogic::AnimatePedestalsStart() {}

void GameLogic::AnimatePedestalStatueVerifier(int32_t /*levelCompletionVerifier*/) {}

void GameLogic::SceneSpecialEffectsInitializer() {}

void GameLogic::AudioTrackVerifier() {}

platform::Sequence GameLogic::TutorialVerifier() {
  co_return;
}

void GameLogic::EnemyState() {}

void GameLogic::EnemyStunStageUpdateVerifier() {}

void GameLogic::EnemySpecialSkillsVerifier(GameStates /*gameStateVerifier*/) {}

void GameLogic::EnemyMappingList() {}

void GameLogic::EnemyMapping(const std::vector<platform::SceneObject*>& /*rowOrColumnList*/,
                             bool /*isRow*/) {}

bool GameLogic::EnemyLateStateEnemiesBumpedVerifier() {
  return false;
}

void GameLogic::EnemyLateStateVerifier() {}

void GameLogic::EnemyLateState() {}

platform::Sequence GameLogic::EnemyStateEnds() {
  co_return;
}

void GameLogic::ResetEnemyStates() {}

bool GameLogic::AllMovingEnemiesStationedVerifier() {
  return false;
}

bool GameLogic::EnemyProyectileInPathWithHeroVerifier() {
  return false;
}

void GameLogic::EnemyStunnedSoundVerifier(bool /*resetSound*/) {}

void GameLogic::UpdateEnemiesDefeatedVerifier() {}

void GameLogic::HeroStateEnds() {}

platform::Sequence GameLogic::GoalState() {
  co_return;
}

platform::Sequence GameLogic::GameOverState(GameStates /*gameOverStateType*/) {
  co_return;
}

platform::Sequence GameLogic::AnimationPedestals(float /*anmiationSpeed*/,
                                                 platform::SpriteRenderer* /*pedestalRenderer*/,
                                                 float /*red*/, float /*green*/, float /*blue*/,
                                                 float /*alpha*/) {
  co_return;
}

platform::Sequence GameLogic::SceneSpecialEffectWaterRipple(
    platform::SceneObject* /*sceneEffectPosition*/, float /*animationDelay*/) {
  co_return;
}

void GameLogic::SceneSpecialEffectBumpClash(platform::SceneObject* /*sceneEffectPosition*/) {}

void GameLogic::SceneSpecialEffectStunClash(platform::SceneObject* /*sceneEffectPosition*/) {}

platform::Sequence GameLogic::GameUndo() {
  co_return;
}

platform::Sequence GameLogic::GameOverUndo(bool /*heroDefeatedOnEnemyEarlyState*/) {
  co_return;
}

void GameLogic::EnemyAliveUndoVerifer(EnemyBase* /*enemyBaseObj*/, bool /*updateTrackingList*/) {}

void GameLogic::EnemyStunStageUndoVerifier(EnemyBase* /*enemyBaseObj*/,
                                           bool /*updateTrackingList*/) {}

void GameLogic::EnemyAnimationUndoverifier(EnemyBase* /*enemyBaseObj*/) {}

void GameLogic::ResetCursorOnAllPositions() {}

void GameLogic::ResetCamera() {}

void GameLogic::DeactivateUndoButton() {}

void GameLogic::SaveLevelData(bool /*treasureVerifier*/, bool /*challengeVerifier*/) {}

bool GameLogic::SkillLearnedInLevelVerifier() {
  return false;
}

bool GameLogic::MedalsSaveDataVerifierLevelFinished() {
  return false;
}

bool GameLogic::MedalsSaveDataVerifierTreasure() {
  return false;
}

bool GameLogic::MedalsSaveDataVerifierChallenge() {
  return false;
}

void GameLogic::TutorialShowFromMenu() {}

void GameLogic::ReloadScene() {}

void GameLogic::MainMenuScene() {}

void GameLogic::LoadNewScene() {}

void GameLogic::OnApplicationQuit() {}

}  // namespace skarnwell
