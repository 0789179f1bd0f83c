/*
 * Gives the skill, stun spark and cursor members bodies that do nothing. No body here reads or
 * writes a field, touches a scene object or calls another member, so the calls keep no order among
 * themselves and accept null cells. The four skill sequences are coroutines that finish without
 * suspending.
 */
#include "hero/hero_special_skills.h"

#include "hero/hero.h"

namespace skarnwell {

void HeroSpecialSkills::HeroSpecialSkillsInitialize() {}

void HeroSpecialSkills::HeroPreSpecialSkillUpdates() {}

platform::Sequence HeroSpecialSkills::HeroSpecialSkillStationary() {
  // The lone co_return makes this function a coroutine. Without it the body would be an ordinary
  // function that has to return a Sequence itself, and running off its end would be undefined
  // behaviour.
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

// The parameter name stays inside a comment because the body does not use it: the signature still
// matches the header and the compiler has no unused parameter to report.
void HeroSpecialSkills::StunSparkThrowAnimation(platform::SceneObject* /*throwPosition*/) {}

void HeroSpecialSkills::StunSparkActiveAnimation(platform::SceneObject* /*activePosition*/) {}

void HeroSpecialSkills::StunSparkRemoveAnimation() {}

void HeroSpecialSkills::StunSparkResetAnimations(std::string_view /*enemyStunnedName*/) {}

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
