#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "hero/hero_skills.h"
#include "platform/math.h"
#include "platform/sequence.h"
#include "rules/hero_facing_directions.h"
#include "rules/hero_skill_list.h"
#include "rules/move_positions_list.h"
#include "turn/game_states.h"

namespace platform {
class AnimationPlayer;
class AnimationSet;
class ParticleEmitter;
class SceneObject;
class SpriteRenderer;
}  // namespace platform

namespace skarnwell {

class CameraManager;
class EnemyBase;
class GameLogic;
class MovePoint;
class MovePositions;
class UIGameCanvas;
class UIGameScene;

// The player's character on "Hero": its cell and facing, the cells offered this turn, energy,
// the move and fight of one turn, the end of turn with its history, animations, and every
// command of the player. Child 0: effects sprite and player; child 1 -> 0: defeat particles.
class Hero : public HeroSpecialSkills {
 public:
  // What HeroVSEnemiyVerification decided about the destination cell.
  struct FightOutcome {
    bool heroDefeated = false;
    // 1 plain step, 2 the hero defeats the enemy, 3 the hero walks into a facing enemy.
    int32_t heroMoveAnimation = 1;
  };

  platform::SceneObject* heroCharacter = nullptr;
  // The cell the hero stands on or is moving to.
  platform::SceneObject* heroPosition = nullptr;
  MovePositionsList startHeroPosition = MovePositionsList::MovePointDefault;
  MovePositions* movePositions = nullptr;
  // The hero's own object once a move starts: the departure point until it moves, then the
  // current point.
  platform::SceneObject* lastPosition = nullptr;
  // The destination cell.
  platform::SceneObject* newPosition = nullptr;
  bool heroIsAlive = true;
  // A bump reaction already ran since the last turn ended.
  bool heroInBump = false;
  HeroFacingDirections heroFacingDirection = HeroFacingDirections::facingRight;
  // History, one entry per state: entry 0 at level start, one per completed turn.
  std::vector<platform::SceneObject*> heroTrackedPositions;
  std::vector<HeroFacingDirections> heroTrackedFacingDirections;
  // Plain steps possible this turn.
  bool moveUpAvailable = false;
  bool moveDownAvailable = false;
  bool moveRightAvailable = false;
  bool moveLeftAvailable = false;
  // Offered cells; cleared together with the flags above (HeroResetPositionsVerifiers).
  platform::SceneObject* positionUp = nullptr;
  platform::SceneObject* positionDown = nullptr;
  platform::SceneObject* positionRight = nullptr;
  platform::SceneObject* positionLeft = nullptr;
  platform::SceneObject* extraPositionUp = nullptr;
  platform::SceneObject* extraPositionDown = nullptr;
  platform::SceneObject* extraPositionRight = nullptr;
  platform::SceneObject* extraPositionLeft = nullptr;
  platform::SceneObject* cornerPositionUpLeft = nullptr;
  platform::SceneObject* cornerPositionUpRight = nullptr;
  platform::SceneObject* cornerPositionDownLeft = nullptr;
  platform::SceneObject* cornerPositionDownRight = nullptr;
  HeroSpecialSkillsList heroSpecialSkill = HeroSpecialSkillsList::none;
  int32_t heroSpecialSkillsEnergyPoints = 0;  // 0..3
  int32_t heroSpecialSkillPointsCost = 0;     // cost of the skill about to be used
  std::vector<int32_t> heroTrackedEnergyPoints;
  // The cell holding the stun spark, or empty.
  platform::SceneObject* stunPositionActive = nullptr;
  std::vector<platform::SceneObject*> trackedStunPositions;  // entries may be empty
  UIGameCanvas* uiGameCanvas = nullptr;
  UIGameScene* uiGameScene = nullptr;
  // The MovePoint of the hero's cell.
  MovePoint* currentAvailablePositions = nullptr;
  platform::AnimationPlayer* animator = nullptr;
  const platform::AnimationSet* animationControls = nullptr;
  platform::SpriteRenderer* effectsRenderer = nullptr;
  platform::AnimationPlayer* effectsAnimator = nullptr;
  GameLogic* gameLogicAccess = nullptr;
  CameraManager* cameraManager = nullptr;
  int32_t skill01EnergyPointsCost = 1;
  int32_t skill02EnergyPointsCost = 1;
  int32_t skill03EnergyPointsCost = 1;
  int32_t skill04EnergyPointsCost = 2;
  platform::ParticleEmitter* heroParticlesDefeat = nullptr;

  // Creation: hidden hero, references, start cell, camera placed, OnStartState, HUD counters.
  void Awake() override;

  // Movement and turn.
  // Starts HeroCharacterSetUp, then the turn engine's TutorialVerifier.
  void StartLevel();
  // Level start: facing, history entry 0, intro banner, the hero appears.
  platform::Sequence HeroCharacterSetUp();
  // Offers the plain steps and sets OnHoldState.
  void HeroGetAvailablePositions();
  // Offers cells for a plain step (0) or a skill pattern (1 square, 2 cross, 3 enemies).
  void HeroUpdatePositions(int32_t specialSkillPositionsID);
  // Clears the offered cells and the move flags.
  void HeroResetPositionsVerifiers();
  // Collects the adjacent cells of `positions` (plain steps need the connection too).
  void HeroGetAvailableDirections(MovePoint* positions, int32_t specialSkillID);
  // Starts a move to a cell; a flash move or portal only changes cell and camera.
  void HeroMove(platform::SceneObject* position, bool flashMoveSpecialSkillVerifier);
  // Decides the fight on the destination cell; a portal arrival always wins.
  FightOutcome HeroVSEnemiyVerification(bool portalVerifier);
  // Whether the enemy (kind 1 moving, 2 static) faces the hero's departure point.
  bool HeroIsFacingEnemy(platform::SceneObject* enemyObject, int32_t enemyType,
                         bool portalVerifier);
  // Applies the fight's outcome to the enemy.
  void HeroAction(bool heroDefeated, platform::SceneObject* enemy);
  // The walk from a to b, advanced per fixed step, then the turn's end (or a portal).
  platform::Sequence HeroMoveToPointAnimation(platform::SceneObject* objectToMove,
                                              platform::Vector3 a, platform::Vector3 b, float speed,
                                              bool heroDefeated, int32_t heroMoveAnimation);
  // After a move that did not defeat the hero: an active portal on the hero's point takes the
  // hero on, else the turn ends here (used by the step and the flash move).
  void HeroPortalVerifier();
  // Ends the hero's turn: tally, energy sources, history, goal or enemy phase (or game over).
  void HeroEndTurn(bool heroDefeated);
  // On the goal cell and alive: true when the pedestal is open, else shows the goal alert.
  bool HeroIsAtGoalPosition();
  // Applies the facing to the sprite flip (left flips, right unflips, up and down keep).
  void HeroFlipObjectVerifier();
  // Plays a hero state and an optional effect; returns the state's clip length in seconds.
  float HeroAnimation(std::string_view heroAnimationName, std::string_view heroAnimationEffect);
  // Plays a state on the effects layer.
  void EffectsAnimation(std::string_view EffectAnimationName);
  // The hero's reaction to a bump, at most once per enemy phase.
  platform::Sequence HeroBumpedActions();
  // The defeat show, after `delay` seconds.
  platform::Sequence HeroDefeatedAnimations(float delay);
  // Removes the stun spark and starts the turn engine's GameOverState.
  void HeroDefeatedActions(GameStates gameOverState);

  // Cursors and highlighting.
  // Child `childIndex` of the cell plays the state, opaque.
  void CursorAnimation(platform::SceneObject* movePoint, std::string_view animationName,
                       int32_t childIndex);
  // Child `childIndex` of the cell: player off, no picture, transparent.
  void CursorReset(platform::SceneObject* movePoint, int32_t childIndex);
  // Sets the alpha of the cell's idle cursor.
  void CursorDefaultAlpha(platform::SceneObject* movePoint, float alphaValue);
  // Idle step cursor (goal look on the goal cell).
  void HeroIdleCursorPointDefault(platform::SceneObject* movePoint);
  // Idle skill cursor (goal look on the goal cell).
  void HeroIdleCursorPointSkillDefault(platform::SceneObject* movePoint);
  // Highlights a cell for a plain step.
  void HighlightPosition(platform::SceneObject* newHighlightedPosition);
  // Highlights a cell as skill target and records the skill's cost.
  void HighlightSpecialSkillPosition(platform::SceneObject* newHighlightedPosition);
  // Relays from a cell's input button to the ControlsGameScene of "GameLogic".
  void HighlightPositionOnPointerEnterEvent(platform::SceneObject* pointerObject);
  void HighlightResetOnPointerExitEvent();
  void HighlightActiveOnClickEvent(platform::SceneObject* pointerObject);

  // Skill cost.
  // Looks up the cost of heroSpecialSkill and passes it on.
  void SpecialSkillCostIndicatorVerifier();
  // heroSpecialSkillPointsCost := the cost; logs it.
  void SpecialSkillCostIndicatorUpdate(int32_t specialPointsCost);
  // Takes the cost from the energy (not below 0) and updates the HUD.
  void HeroSubstractSpecialSkillPoints(int32_t specialSkillPointsCost);
  // Logs and starts the chosen skill's sequence.
  void HeroSpecialSkillVerifier();

  // Commands; each acts only in the states it accepts.
  // OnHoldState: step in that direction to the cell.
  void InputMoveDefault(HeroFacingDirections heroFaceingDir, platform::SceneObject* position);
  // Steps to the highlighted cell if it is an offered step.
  void InputDefaultMoveActivate();
  // Opens the skill panel (needs energy).
  void InputSpecialSkillUIActivate();
  // Closes the skill panel.
  void InputSpecialSkillUIDeactivate();
  // Skill buttons 1..4 of the panel.
  void InputSpecialSkill01Selected();
  void InputSpecialSkill02Selected();
  void InputSpecialSkill03Selected();
  void InputSpecialSkill04Selected();
  // Chooses a skill and offers its target pattern.
  void InputSpecialSkillSelected(int32_t specialSkillPositionsID,
                                 HeroSpecialSkillsList heroSpecialSkillSelected);
  // Carries out the chosen skill on the highlighted target.
  void InputSpecialSkillActivate();
  // Drops the chosen skill and offers the plain steps again.
  void InputCancelSpecialSkill(bool cancelButtonVerifier);
  // Keyboard or pad back: cancels the skill, or closes the panel.
  void InputCancel();
  // Navigation into the skill panel: selects button 1..4 when nothing is selected.
  void InputReselectFromNavigationSpecialSkillUI(int32_t direction);
  // Opens or closes the pause menu.
  void InputPause();
  void InputPauseUIActivate();
  // Closes the pause menu and returns to the remembered state.
  void InputPauseUIDeactivate();
  // Navigation into the pause or level-end menu: selects its first button.
  void InputReselectFromNavigationPauseAndGameOverUI();
  void InputReloadScene();
  void InputMainMenuScene();
  void InputShowTutorialUI();
  void InputPlayNextScene();
  // Starts the undo that fits the state, when undo is enabled.
  void InputUndo();

  // Skill target patterns.
  // Offers the diagonal neighbours with idle skill cursors.
  void HeroGetAvailableSquareShapedPositions(MovePoint* positions);
  // Shows idle skill cursors on the cells of all living enemies.
  void HeroGetAvailableEnemyPositions();

 private:
  // The strike of an attack by step: state by facing, camera shake, ripple and sound.
  void HeroAttackAnimation();
  // HeroAction's outcome for a defeated enemy: off its cell, energy point taken, animation.
  void HeroDefeatEnemy(EnemyBase& enemy);
  // Appends this turn's entry to the four histories.
  void HeroTrackTurn();
};

}  // namespace skarnwell
