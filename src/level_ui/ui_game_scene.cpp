#include "level_ui/ui_game_scene.h"

namespace skarnwell {

void UIGameScene::Start() {}

void UIGameScene::UIGameSceneElementsSetUp() {}

void UIGameScene::EnemiesDefeatedCountSetUp(int32_t /*enemiesToDefeat*/) {}

void UIGameScene::EnemiesDefeatedUIUpdate(int32_t /*enemiesDefeatedNumber*/,
                                          int32_t /*enemiesToDefeat*/) {}

void UIGameScene::UpdateStepCounter(int32_t /*stepsInLevel*/, int32_t /*stepsForChallenge*/) {}

void UIGameScene::UIUpdateEnergyIndicatorImages(int32_t /*energyValue*/) {}

void UIGameScene::EnergyBarImagesAnimationReset() {}

void UIGameScene::UIEnergyBarAnimationVerifier(platform::SceneObject* /*energyBar*/,
                                               bool /*energyAnimationVerifier*/,
                                               bool /*energyAnimationCheck*/,
                                               std::string_view /*energyAnimation*/) {}

void UIGameScene::IconsIndicatorAnimations(platform::AnimationPlayer* /*iconAnimator*/,
                                           std::string_view /*animationName*/) {}

void UIGameScene::UIUpdateSkillSelectedImage(HeroSpecialSkillsList /*heroSpecialSkillSelected*/) {}

platform::Sequence UIGameScene::UIUpdateSkillSelectedImageAndAnimation(
    std::string /*skillImage*/, bool /*playAnimationVerifier*/) {
  co_return;
}

void UIGameScene::UIUpdateSkillSelectedImageOff(HeroSpecialSkillsList /*heroSpecialSkillSelected*/,
                                                bool /*hideCancelButtonVerifier*/) {}

platform::Sequence UIGameScene::UIUpdateSkillSelectedImageAndAnimationOff(
    std::string /*skillImage*/) {
  co_return;
}

void UIGameScene::UISkillSelectionButtonOnEnterAnimation() {}

void UIGameScene::UISkillSelectionButtonOnClickAnimation() {}

void UIGameScene::UISkillSelectionButtonOnPressedAnimation() {}

void UIGameScene::UISkillSelectionButtonOnDownAnimation() {}

void UIGameScene::UISkillSelectionButtonOnExitAnimation() {}

platform::Sequence UIGameScene::UITreasureObtainedAnimation(std::string /*treasureAnimationName*/,
                                                            bool /*onSceneStartVerifier*/) {
  co_return;
}

platform::Sequence UIGameScene::UITreasureLostAnimation(std::string /*treasureIconImage*/) {
  co_return;
}

void UIGameScene::AlertMessageUpdateAndStart(platform::AnimationPlayer* /*alertIconAnimator*/,
                                             std::string_view /*alertStringID*/) {}

void UIGameScene::AlertMessageSetUp() {}

void UIGameScene::AlertEnergyIndicator(platform::AnimationPlayer* /*indicatorAnimator*/) {}

void UIGameScene::AlertMessageDeactivate() {}

void UIGameScene::AlertMessageNotEnoughEnergy() {}

void UIGameScene::AlertMessageGoal() {}

void UIGameScene::AlertMessageUndo() {}

void UIGameScene::AlertMessageEnemyCantStation() {}

void UIGameScene::AlertMessageEnemyIsStunned() {}

void UIGameScene::AlertMessageNoEnemyAtPosition() {}

void UIGameScene::UIIntroAnimationStart(int32_t /*levelNumber*/) {}

void UIGameScene::UISkillObtainedAnimationStart() {}

void UIGameScene::UiUndoCoverAnimation() {}

void UIGameScene::UIDefeatedCoverAnimation() {}

void UIGameScene::UIDefeatedCoverAnimationStop() {}

platform::Sequence UIGameScene::UIActionsFeedback(float /*delay*/, bool /*Positive*/) {
  co_return;
}

void UIGameScene::UIActionsFeedbackStop() {}

void UIGameScene::uiSceneEffectsAnimation(std::string_view /*sceneEffectName*/) {}

void UIGameScene::UndoButtonActivate() {}

void UIGameScene::UndoButtonDeactivate() {}

void UIGameScene::InputSpecialSkillUIActivate() {}

void UIGameScene::InputCancelSpecialSkill() {}

void UIGameScene::InputPause() {}

void UIGameScene::InputUndo() {}

}  // namespace skarnwell
