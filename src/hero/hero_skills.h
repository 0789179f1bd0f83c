#pragma once

#include <string_view>

#include "hero/hero_skill_cursor_directions.h"
#include "platform/behaviour.h"
#include "platform/sequence.h"

namespace platform {
class SceneObject;
}

namespace skarnwell {

class Hero;

// The special skills and their directional cursors. It is the base of Hero: both are the same
// behaviour on "Hero", and `hero` points back at it once HeroSpecialSkillsInitialize has run.
class HeroSpecialSkills : public platform::Behaviour {
 public:
  Hero* hero = nullptr;
  // Side of the current flash move target relative to the hero.
  HeroSpecialSkillsCursorDirections heroSpecialSkillCursorDirection =
      HeroSpecialSkillsCursorDirections::up;
  // Last cursor input of the square pattern.
  HeroSpecialSkillsCursorDirections heroCursorInput = HeroSpecialSkillsCursorDirections::up;
  // The square pattern already moved the cursor during this input.
  bool positionHighlightedVerifier = false;

  // hero := the Hero of "Hero" (level start).
  void HeroSpecialSkillsInitialize();
  // Common first step of every skill: offered cells and cursors cleared, cost taken, skill
  // unselected.
  void HeroPreSpecialSkillUpdates();
  // What every skill does as it is cast: energy paid, cursors cleared, the hero's cast animation
  // (its length returned), its sound and the scene's flash.
  float SkillCastStart(std::string_view animation, std::string_view effect, std::string_view sound);

  // The skills' timed sequences, started by HeroSpecialSkillVerifier.
  // Holds every enemy but the target for the coming enemy phase; ends the turn.
  platform::Sequence HeroSpecialSkillStationary();
  // Puts the hero on an adjacent cell at once, attacking an enemy there; ends the turn.
  platform::Sequence HeroSpecialSkillFlashMove();
  // Stuns the enemy on the target, or lays the spark there; the turn goes on.
  platform::Sequence HeroSpecialSkillStunSpark();
  // Defeats the enemy on the target; the turn usually goes on.
  platform::Sequence HeroSpecialSkillLightningStrike();

  // Lays the stun spark on a cell (skill throw).
  void StunSparkThrowAnimation(platform::SceneObject* throwPosition);
  // Lays the stun spark on a cell (undo puts it back).
  void StunSparkActiveAnimation(platform::SceneObject* activePosition);
  // Takes the stun spark off the board.
  void StunSparkRemoveAnimation();
  // Restarts the stun effects of the stunned enemies other than the named one.
  void StunSparkResetAnimations(std::string_view enemyStunnedName);

  // One directional input while a skill is chosen: dispatches to the skill's cursor.
  void HeroSpecialSkillCursorLayoutVerifier(HeroSpecialSkillsCursorDirections inputDirection);
  // Cross cursor (flashMove).
  void HeroSpecialSkillCursorExtraCross(HeroSpecialSkillsCursorDirections inputDirection);
  void HeroSpecialSkillCursorExtraCrossHighlighting(
      HeroSpecialSkillsCursorDirections cursorDirection, platform::SceneObject* position,
      platform::SceneObject* extraPosition, platform::SceneObject* oppositePosition,
      platform::SceneObject* oppositeExtraPosition);
  // Square cursor (stationary).
  void HeroSpecialSkillCursorSquareShaped(HeroSpecialSkillsCursorDirections inputDirection);
  // Highlights the first candidate that is set; empty ones are skipped.
  void HeroSquareShapedCursorHighlighting(platform::SceneObject* cursorPosition01,
                                          platform::SceneObject* cursorPosition02,
                                          platform::SceneObject* cursorPosition03,
                                          platform::SceneObject* cursorPosition04,
                                          platform::SceneObject* cursorPosition05);
  // Enemy cursor (stunSpark, lightningStrike): jumps to the nearest living enemy that way.
  void HeroEnemyPositionsCursorHighlighting(HeroSpecialSkillsCursorDirections inputDirection);

 private:
  // `hero`, or this behaviour itself before HeroSpecialSkillsInitialize has run.
  Hero* SelfHero();
};

}  // namespace skarnwell
