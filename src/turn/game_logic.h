#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/behaviour.h"
#include "platform/sequence.h"
#include "rules/move_positions_list.h"
#include "turn/game_states.h"

namespace platform {
class SceneObject;
class SpriteRenderer;
}  // namespace platform

namespace skarnwell {

class AudioManager;
class EnemyBase;
class EnemyMoving;
class EnemyMovingDirections;
class EnemyProyectile;
class EnemyStatic;
class Hero;
class MovePositions;
class UIGameCanvas;
class UILoadingScreen;
class UISceneInterstitials;
class UISceneTutorials;

// The turn engine of a level, on "GameLogic": the level description, the game state, the board
// lists, the enemy and energy source registries, the enemy phase, victory and defeat, undo and
// leaving the level.
//
// Histories for undo live with their owners as parallel lists, one entry per state (entry 0 at
// level start): Hero.heroTracked..., TreasureChest.treasureChestTrackedIsCollected,
// EnergySource.energySourceCollectedTrackingList and EnemyBase.enemyTracked.... Undo pops the
// newest entry and restores from the one that is then newest.
class GameLogic : public platform::Behaviour {
 public:
  // Values of the enemy registry.
  static constexpr int32_t kEnemyMoving = 1;
  static constexpr int32_t kEnemyStatic = 2;

  // One entry of enemiesInLevel. The behaviours are kept beside the object, each typed, so that
  // the phase loops need not look them up for every enemy, every turn.
  struct EnemyInLevel {
    platform::SceneObject* enemyObject = nullptr;
    int32_t enemyKind = 0;  // kEnemyMoving or kEnemyStatic
    EnemyBase* enemyBase = nullptr;
    EnemyStatic* enemyStatic = nullptr;                // static kinds
    EnemyMoving* enemyMoving = nullptr;                // moving kinds
    EnemyMovingDirections* enemyDirections = nullptr;  // moving kinds
    EnemyProyectile* enemyProyectile = nullptr;        // shooters
  };

  // Cells of each row (left to right) and column (top to bottom), active or not; filed by
  // MovePositions at creation.
  std::vector<platform::SceneObject*> RowA;
  std::vector<platform::SceneObject*> RowB;
  std::vector<platform::SceneObject*> RowC;
  std::vector<platform::SceneObject*> RowD;
  std::vector<platform::SceneObject*> RowE;
  std::vector<platform::SceneObject*> Column00;
  std::vector<platform::SceneObject*> Column01;
  std::vector<platform::SceneObject*> Column02;
  std::vector<platform::SceneObject*> Column03;
  std::vector<platform::SceneObject*> Column04;
  std::vector<platform::SceneObject*> Column05;
  std::vector<platform::SceneObject*> Column06;
  std::vector<platform::SceneObject*> Column07;
  std::vector<platform::SceneObject*> Column08;
  // Level description.
  MovePositionsList goalPosition = MovePositionsList::MovePointDefault;
  MovePositionsList treasurePosition = MovePositionsList::MovePointDefault;
  int32_t levelNumber = 0;  // 1..50; 0 is a test level whose results are never saved
  // Set by the level's builder: whether the level after this one can be loaded and played.
  // The test level and the last level never have one.
  bool nextLevelPlayable = true;
  int32_t enemiesDefeatedGoal = 0;
  // Highest skill (0..4) whose teaching level is finished; computed at start.
  int32_t availableSkills = 0;
  // Every enemy in registration order; entries are never removed.
  std::vector<EnemyInLevel> enemiesInLevel;
  // Cells active in the hierarchy when the scene started.
  std::vector<platform::SceneObject*> levelPositions;
  // Cells where bumps happen in this enemy phase.
  std::vector<platform::SceneObject*> bumpPositions;
  std::vector<platform::SceneObject*> energySourcesList;
  // The cell under the cursor, or empty.
  platform::SceneObject* highlightedPosition = nullptr;
  GameStates gameState = GameStates::None;
  // The levels that teach the four skills.
  static constexpr int32_t specialSkillLevel01 = 5;
  static constexpr int32_t specialSkillLevel02 = 15;
  static constexpr int32_t specialSkillLevel03 = 30;
  static constexpr int32_t specialSkillLevel04 = 40;
  int32_t enemiesDefeatedInLevel = 0;  // as of the last tally
  bool goalPedestalActivated = false;
  bool medalTreasureVerifer = false;
  bool medalChallengeVerifier = false;
  bool enemyStaticOnlyAliveVerifier = false;
  // False for one second after a defeat.
  bool undoEnabledVerifier = true;
  bool soundEnemyMoveVerifier = false;
  bool soundEnemyFirewallVerifier = false;
  bool soundEnemyStunned01Verifier = false;
  bool effectBumpClashVerifier = false;
  // Animation an enemy needs after an undo: 0 none, 1 idle, 2 stunned with entry, 3 stunned loop.
  int32_t undoAnimationVerifier = 0;
  MovePositions* movePositions = nullptr;
  UIGameCanvas* uiGameCanvas = nullptr;
  UISceneInterstitials* uiSceneInerstitials = nullptr;
  UISceneTutorials* uiSceneTutorials = nullptr;
  UILoadingScreen* uiLoadingScreen = nullptr;
  AudioManager* audioManager = nullptr;
  Hero* hero = nullptr;
  platform::SceneObject* sceneEffectWaterRipple = nullptr;
  platform::SceneObject* sceneEffectBumpClash = nullptr;
  platform::SceneObject* sceneEffectStunClash = nullptr;

  // Level start: frame rate, references, goal and chest placed, panels found, skills computed,
  // pedestal look, loading screen removed, level recorded, opening story or hero start, music.
  void Start() override;

  // Adds an enemy to enemiesInLevel (kEnemyMoving or kEnemyStatic); a second registration of the
  // same object changes nothing. Called by the enemies' set-up.
  void RegisterEnemy(EnemyBase* enemy, int32_t enemyKind);

  // Level start.
  // availableSkills := the highest i whose skill level is finished in the saved progress.
  void SkillsAvailableVerifier();
  // Resting look of the goal pedestal.
  void AnimatePedestalsStart();
  // Shows the skill statue in a skill level; it glows when the saved finished flag equals the
  // argument (1 at start, 0 at the goal).
  void AnimatePedestalStatueVerifier(int32_t levelCompletionVerifier);
  // Finds the three scene effect objects.
  void SceneSpecialEffectsInitializer();
  // Starts the music of the level's area.
  void AudioTrackVerifier();
  // After 2.5 s shows a tutorial that is due, or offers the hero's first moves and wakes the cell
  // buttons.
  platform::Sequence TutorialVerifier();
  // The first turn's offer: the hero's steps and cells that take a tap (also when a tutorial
  // shown at the start closes).
  void FirstTurnOffer();

  // Enemy phase.
  // Runs the phase up to the point where the enemies move.
  void EnemyState();
  // Stun countdown of every registered enemy.
  void EnemyStunStageUpdateVerifier();
  // Fire walls, shooters and static enemies strike while the state still equals the argument.
  void EnemySpecialSkillsVerifier(GameStates gameStateVerifier);
  // Decides enemyIsLimited and enemyIsStucked over all rows, then all columns.
  void EnemyMappingList();
  // The four limiting passes over one row (isRow) or column.
  void EnemyMapping(const std::vector<platform::SceneObject*>& rowOrColumnList, bool isRow);
  // True while some living, not stationed moving enemy has not finished moving.
  bool EnemyLateStateEnemiesBumpedVerifier();
  // Runs EnemyLateState once no moving enemy is pending.
  void EnemyLateStateVerifier();
  // Second strike of the static dangers, then EnemyStateEnds.
  void EnemyLateState();
  // Closes the phase and hands the turn back to the player unless the hero was defeated.
  platform::Sequence EnemyStateEnds();
  // Clears the per-phase enemy flags and shows the energy pulses again.
  void ResetEnemyStates();
  // True when there are living moving enemies and every one is stationed.
  bool AllMovingEnemiesStationedVerifier();
  // Whether some living shooter has the hero in its path (asks them without firing).
  bool EnemyProyectileInPathWithHeroVerifier();
  // Keeps the stunned loop sound in step with the enemies' stun.
  void EnemyStunnedSoundVerifier(bool resetSound);

  // Defeat tally, goal and game over.
  // Recounts defeated enemies and opens or closes the goal pedestal.
  void UpdateEnemiesDefeatedVerifier();
  // Hero turn ended alive and off an open goal: chest check, step counter, enemy phase.
  void HeroStateEnds();
  // The won level: medals fixed, win animations, results saved, level-end menu.
  platform::Sequence GoalState();
  // A defeat: sets the game-over state and holds undo back for one second.
  platform::Sequence GameOverState(GameStates gameOverStateType);
  // Fades a sprite's colour to (red, green, blue on 0..255; alpha on 0..1) in about 1/speed s.
  platform::Sequence AnimationPedestals(float anmiationSpeed,
                                        platform::SpriteRenderer* pedestalRenderer, float red,
                                        float green, float blue, float alpha);
  // After the delay, shows the water ripple 0.8 below the position (read when it shows).
  platform::Sequence SceneSpecialEffectWaterRipple(platform::SceneObject* sceneEffectPosition,
                                                   float animationDelay);
  // Shows the bump clash at the position, at most once per enemy phase.
  void SceneSpecialEffectBumpClash(platform::SceneObject* sceneEffectPosition);
  // Shows the stun clash at the position.
  void SceneSpecialEffectStunClash(platform::SceneObject* sceneEffectPosition);

  // Undo.
  // Takes back a whole turn: hero, chest, sources and enemies.
  platform::Sequence GameUndo();
  // Takes back a turn that ended in a defeat before the enemies recorded it.
  // A skill changed the board before the first turn ended (energy, spark, stun or a strike).
  bool SkillUsedSinceLevelStart() const;
  // Undo of such a skill: everything back to the level's start entry, which is kept.
  void UndoToLevelStart();
  platform::Sequence GameOverUndo(bool heroDefeatedOnEnemyEarlyState);
  // Restores one enemy's life from its history (popping it first when asked).
  void EnemyAliveUndoVerifer(EnemyBase* enemyBaseObj, bool updateTrackingList);
  // Restores one enemy's stun stage from its history (popping it first when asked).
  void EnemyStunStageUndoVerifier(EnemyBase* enemyBaseObj, bool updateTrackingList);
  // Plays the animation undoAnimationVerifier asks for on the enemy, then clears it.
  void EnemyAnimationUndoverifier(EnemyBase* enemyBaseObj);
  // Hides every cell cursor and deactivates the cell buttons.
  void ResetCursorOnAllPositions();
  // Glides the camera back to the hero's cell.
  void ResetCamera();
  // Greys out the HUD undo button.
  void DeactivateUndoButton();

  // Level results and leaving the level.
  // Writes the won level's results and flushes the store; level 0 writes nothing.
  void SaveLevelData(bool treasureVerifier, bool challengeVerifier);
  // This win teaches a skill (a skill level not finished before).
  bool SkillLearnedInLevelVerifier();
  // The saved flags of this level equal 1.
  bool MedalsSaveDataVerifierLevelFinished();
  bool MedalsSaveDataVerifierTreasure();
  bool MedalsSaveDataVerifierChallenge();
  // Opens the tutorial viewer from the pause or level-end menu.
  void TutorialShowFromMenu();
  // Stops the sound loops and replays this level through the loading screen.
  void ReloadScene();
  // Stops the sound loops and loads "LevelSelectionScreen" through the loading screen.
  void MainMenuScene();
  // Stops the sound loops; shows the closing story after level 50, else loads the next level.
  // With no next level to play (after the test level, the last level, or one whose successor
  // is missing) it goes back to the level selection rather than to a scene that is not there.
  void LoadNewScene();
  // The application quits while the level runs: SaveData.FileSystemUnmount.
  void OnApplicationQuit();

 private:
  void FindAudioManager();
  // The late stage's turning and recording, before the movers move.
  void EnemiesAct();
  // Ends the phase here unless a living mover will end it by reporting back.
  void EnemyPhaseEndWithoutMovers();
  // The goal pedestal's two looks, with their particles, sounds and HUD icon.
  void OpenGoalPedestal();
  void CloseGoalPedestal();
  // Pieces of the two undo sequences.
  void PressUndoButton();
  // Drops the newest entry of each of the hero's four histories (never the first).
  void PopHeroHistories();
  // Puts the hero back to its newest history entry: cell, energy, facing, life, stun spark,
  // cursors, skill, camera and the HUD.
  void HeroRestore();
  // Cell, energy, facing, life and stun spark from the newest history entries.
  void HeroRestoreFromHistory(Hero& h);
  // Gives back the chest and the sources their newest entries say were not yet collected.
  void ChestAndSourcesUndo(bool removeNewest);
  // Takes one enemy back a whole enemy phase.
  void EnemyTurnUndo(EnemyBase& enemy);
  void HandTurnBackAfterUndo();
  // The saved per-level flag of this level equals 1.
  bool SavedFlag(std::string_view prefix) const;
};

}  // namespace skarnwell
