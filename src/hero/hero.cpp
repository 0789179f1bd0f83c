#include "hero/hero.h"

#include "board/move_point.h"

namespace skarnwell {

void Hero::Awake() {}

void Hero::StartLevel() {}

platform::Sequence Hero::HeroCharacterSetUp() {
  co_return;
}

void Hero::HeroGetAvailablePositions() {}

void Hero::HeroUpdatePositions(int32_t /*specialSkillPositionsID*/) {}

void Hero::HeroResetPositionsVerifiers() {}

void Hero::HeroGetAvailableDirections(MovePoint* /*positions*/, int32_t /*specialSkillID*/) {}

void Hero::HeroMove(platform::SceneObject* /*position*/, bool /*flashMoveSpecialSkillVerifier*/) {}

Hero::FightOutcome Hero::HeroVSEnemiyVerification(bool /*portalVerifier*/) {
  return {};
}

bool Hero::HeroIsFacingEnemy(platform::SceneObject* /*enemyObject*/, int32_t /*enemyType*/,
                             bool /*portalVerifier*/) {
  return false;
}

void Hero::HeroAction(bool /*heroDefeated*/, platform::SceneObject* /*enemy*/) {}

platform::Sequence Hero::HeroMoveToPointAnimation(platform::SceneObject* /*objectToMove*/,
                                                  platform::Vector3 /*a*/, platform::Vector3 /*b*/,
                                                  float /*speed*/, bool /*heroDefeated*/,
                                                  int32_t /*heroMoveAnimation*/) {
  co_return;
}

void Hero::HeroEndTurn(bool /*heroDefeated*/) {}

bool Hero::HeroIsAtGoalPosition() {
  return false;
}

void Hero::HeroFlipObjectVerifier() {}

float Hero::HeroAnimation(std::string_view /*heroAnimationName*/,
                          std::string_view /*heroAnimationEffect*/) {
  return 0;
}

void Hero::EffectsAnimation(std::string_view /*EffectAnimationName*/) {}

platform::Sequence Hero::HeroBumpedActions() {
  co_return;
}

platform::Sequence Hero::HeroDefeatedAnimations(float /*delay*/) {
  co_return;
}

void Hero::HeroDefeatedActions(GameStates /*gameOverState*/) {}

void Hero::CursorAnimation(platform::SceneObject* /*movePoint*/, std::string_view /*animationName*/,
                           int32_t /*childIndex*/) {}

void Hero::CursorReset(platform::SceneObject* /*movePoint*/, int32_t /*childIndex*/) {}

void Hero::CursorDefaultAlpha(platform::SceneObject* /*movePoint*/, float /*alphaValue*/) {}

void Hero::HeroIdleCursorPointDefault(platform::SceneObject* /*movePoint*/) {}

void Hero::HeroIdleCursorPointSkillDefault(platform::SceneObject* /*movePoint*/) {}

void Hero::HighlightPosition(platform::SceneObject* /*newHighlightedPosition*/) {}

void Hero::HighlightSpecialSkillPosition(platform::SceneObject* /*newHighlightedPosition*/) {}

void Hero::HighlightPositionOnPointerEnterEvent(platform::SceneObject* /*pointerObject*/) {}

void Hero::HighlightResetOnPointerExitEvent() {}

void Hero::HighlightActiveOnClickEvent(platform::SceneObject* /*pointerObject*/) {}

void Hero::SpecialSkillCostIndicatorVerifier() {}

void Hero::SpecialSkillCostIndicatorUpdate(int32_t /*specialPointsCost*/) {}

void Hero::HeroSubstractSpecialSkillPoints(int32_t /*specialSkillPointsCost*/) {}

void Hero::HeroSpecialSkillVerifier() {}

void Hero::InputMoveDefault(HeroFacingDirections /*heroFaceingDir*/,
                            platform::SceneObject* /*position*/) {}

void Hero::InputDefaultMoveActivate() {}

void Hero::InputSpecialSkillUIActivate() {}

void Hero::InputSpecialSkillUIDeactivate() {}

void Hero::InputSpecialSkill01Selected() {}

void Hero::InputSpecialSkill02Selected() {}

void Hero::InputSpecialSkill03Selected() {}

void Hero::InputSpecialSkill04Selected() {}

void Hero::InputSpecialSkillSelected(int32_t /*specialSkillPositionsID*/,
                                     HeroSpecialSkillsList /*heroSpecialSkillSelected*/) {}

void Hero::InputSpecialSkillActivate() {}

void Hero::InputCancelSpecialSkill(bool /*cancelButtonVerifier*/) {}

void Hero::InputCancel() {}

void Hero::InputReselectFromNavigationSpecialSkillUI(int32_t /*direction*/) {}

void Hero::InputPause() {}

void Hero::InputPauseUIActivate() {}

void Hero::InputPauseUIDeactivate() {}

void Hero::InputReselectFromNavigationPauseAndGameOverUI() {}

void Hero::InputReloadScene() {}

void Hero::InputMainMenuScene() {}

void Hero::InputShowTutorialUI() {}

void Hero::InputPlayNextScene() {}

void Hero::InputUndo() {}

void Hero::HeroGetAvailableSquareShapedPositions(MovePoint* /*positions*/) {}

void Hero::HeroGetAvailableEnemyPositions() {}

}  // namespace skarnwell
