/*
 * Drives a level from its start through alternating hero turns and enemy phases to the goal, a
 * defeat or an undo. HeroStateEnds opens the enemy phase, EnemyState runs it, and EnemyStateEnds
 * gives the turn back after a short wait. gameState is the gate between these steps and is read
 * again after waits and hit checks, because a defeat may have changed it meanwhile. The phase
 * code, the tally and the undo share enemiesInLevel, which RegisterEnemy fills, and the
 * enemyAtPosition links of the cells. Undo works from histories kept on the hero, enemies, chest
 * and energy sources: newest entries are dropped where a turn is taken back, then the live state
 * is rebuilt from what is left.
 */
#include "turn/game_logic.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "audio/audio_manager.h"
#include "board/energy_source.h"
#include "board/move_point.h"
#include "board/move_positions.h"
#include "board/obstacle_point.h"
#include "board/treasure_chest.h"
#include "camera/camera_manager.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_moving.h"
#include "enemies/enemy_moving_directions.h"
#include "enemies/enemy_proyectile.h"
#include "enemies/enemy_static.h"
#include "hero/hero.h"
#include "level_ui/ui_game_scene.h"
#include "level_ui/ui_pause_and_game_over.h"
#include "level_ui/ui_scene_interstitials.h"
#include "level_ui/ui_scene_tutorials.h"
#include "menus/ui_game_canvas.h"
#include "menus/ui_general_button_corner.h"
#include "menus/ui_loading_screen.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/particle_emitter.h"
#include "platform/persistent_store.h"
#include "platform/resources.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "progress/save_data.h"
#include "rules/challenges.h"

namespace skarnwell {

using platform::AnimationPlayer;
using platform::Color;
using platform::NextFixedStep;
using platform::ParticleEmitter;
using platform::SceneObject;
using platform::Sequence;
using platform::SpriteRenderer;
using platform::Vector3;
using platform::WaitSeconds;

namespace {

constexpr std::string_view kLevelSelectionScene = "LevelSelectionScreen";
constexpr std::string_view kStunnedLoop = "Enemy_Stunned_Loop";
constexpr std::string_view kPedestalLoop = "GameScene_PedestalGoal_Active_Loop";
constexpr std::string_view kPedestalOpenState = "PedestalGoal_Effect_Active";
// Taken off the world y of the target, so a ripple for a cell at y 3.0 is placed at 2.2.
constexpr float kWaterRippleDrop = 0.8f;
constexpr float kUndoSettleSeconds = 0.25f;
constexpr float kPhaseEndSeconds = 0.2f;
// The longer wait applies when no living mover changed cell: either only static enemies are left
// or every living mover was stationed.
constexpr float kPhaseEndHeldSeconds = 0.54f;
constexpr float kUndoLockSeconds = 1;
constexpr float kTutorialDelaySeconds = 2.5f;

// Children of "Goal".
constexpr std::size_t kPedestalRest = 0;
// These indexes follow the order of the children in the scene, so reordering the children of the
// pedestal means changing them here too.
constexpr std::size_t kPedestalOpen = 1;
constexpr std::size_t kPedestalOpenParticles = 2;
constexpr std::size_t kPedestalRestParticles = 3;
constexpr std::size_t kPedestalStatue = 4;

// Passes a null panel through as a null result, so callers can look up a panel's behaviour and
// test only the final pointer.
template <class T>
T* PanelBehaviour(SceneObject* panel) {
  return panel != nullptr ? panel->GetComponent<T>() : nullptr;
}

// A missing parent, child or component all end in null, which lets the pedestal code run in a
// scene where some of these pieces are absent.
template <class T>
T* ChildComponent(SceneObject* parent, std::size_t index) {
  SceneObject* child = parent != nullptr ? parent->Child(index) : nullptr;
  return child != nullptr ? child->GetComponent<T>() : nullptr;
}

MovePoint* CellOf(SceneObject* cell) {
  return cell != nullptr ? cell->GetComponent<MovePoint>() : nullptr;
}

// Null counts as no obstacle. IsEnterable depends on this for jumping enemies, whose way ahead may
// have no connection object at all.
bool IsObstacle(SceneObject* object) {
  const auto* mark = object != nullptr ? object->GetComponent<ObstaclePoint>() : nullptr;
  return mark != nullptr && mark->isPointObstacle;
}

void RestartPlayer(AnimationPlayer* player, std::string_view state) {
  if (player == nullptr) return;
  player->SetEnabled(false);
  player->SetEnabled(true);
  player->Play(state);
}

void SetEmission(SceneObject* parent, std::size_t child, float rate) {
  if (auto* emitter = ChildComponent<ParticleEmitter>(parent, child)) {
    emitter->SetEmissionRate(rate);
  }
}

// Full white with alpha 1 removes both a tint and a fade, so an enemy brought back by an undo is
// visible again.
void PaintWhite(EnemyBase& enemy) {
  if (auto* sprite = enemy.Owner().GetComponent<SpriteRenderer>()) sprite->SetColor({1, 1, 1, 1});
}

// Only the links from cell to enemy are dropped; the enemies keep their own enemyPosition. Living
// enemies have to be written back afterwards, as EnemyAliveUndoVerifer does during an undo.
void ClearEnemiesAtPositions(const std::vector<SceneObject*>& cells) {
  for (SceneObject* cell : cells) {
    if (MovePoint* point = CellOf(cell)) point->enemyAtPosition = nullptr;
  }
}

// One direction along a row or a column, as EnemyMapping reads it.
struct MappingAxis {
  // For a row, back is left and forward is right; for a column, back is up and forward is down.
  // The scan order in EnemyMapping expects each list to begin at its back end.
  EnemyFacingDirections back;
  EnemyFacingDirections forward;
  bool isRow;

  SceneObject* Neighbour(const MovePoint& point, bool towardsBack) const {
    if (isRow) return towardsBack ? point.positionLeft : point.positionRight;
    return towardsBack ? point.positionUp : point.positionDown;
  }
  SceneObject* Connection(const MovePoint& point, bool towardsBack) const {
    if (isRow) return towardsBack ? point.connectionLeft : point.connectionRight;
    return towardsBack ? point.connectionUp : point.connectionDown;
  }
};

// Jumpers and walkers follow different rules. A jumper needs an active neighbour and no obstacle
// mark on the neighbour or the connection, while a walker needs an active connection and obstacle
// marks are not looked at.
bool IsEnterable(const EnemyBase& enemy, SceneObject* neighbour, SceneObject* connection) {
  if (neighbour == nullptr || !neighbour->ActiveInHierarchy()) return false;
  if (enemy.enemyJumps) return !IsObstacle(neighbour) && !IsObstacle(connection);
  return connection != nullptr && connection->ActiveInHierarchy();
}

// An enemy that will not leave its cell this phase.
bool Blocks(const EnemyBase& other) {
  // The stun stage has already been lowered for this phase when the mapping asks, so an enemy
  // going from 1 to 0 no longer blocks by its stun. enemyIsStucked is set by the mapping itself,
  // which is how one stuck enemy can hold the next.
  return other.enemyIsAlive && (other.enemyIsStatic || other.enemyIsStunnedStage > 0 ||
                                other.enemyStationed || other.enemyIsStucked);
}

bool IsLivingMover(const EnemyBase& enemy) {
  return enemy.enemyIsAlive && !enemy.enemyIsStatic;
}

// Returns dead enemies too if the cell still links to them, so callers have to test enemyIsAlive
// where it matters.
EnemyBase* EnemyOn(SceneObject* cell) {
  MovePoint* point = CellOf(cell);
  if (point == nullptr || point->enemyAtPosition == nullptr) return nullptr;
  return point->enemyAtPosition->GetComponent<EnemyBase>();
}

// Whether a mover facing `towardsBack` of the axis has to turn back.
bool MustTurnBack(const EnemyBase& enemy, const MovePoint& point, const MappingAxis& axis,
                  bool towardsBack) {
  SceneObject* neighbour = axis.Neighbour(point, towardsBack);
  if (!IsEnterable(enemy, neighbour, axis.Connection(point, towardsBack))) return true;
  const EnemyBase* other = EnemyOn(neighbour);
  // A defeated enemy still linked to the cell does not stand in the way.
  if (other == nullptr || !other->enemyIsAlive) return false;
  if (Blocks(*other)) return true;
  if (!IsLivingMover(*other)) return false;
  // Two cases are left for a living mover in the next cell. If it faces this enemy, both would
  // meet, so this one turns. If it faces the same way but is already limited, it is about to come
  // back towards this one, so the turn passes on. A mover facing along the other axis forces no
  // turn.
  const EnemyFacingDirections ahead = towardsBack ? axis.back : axis.forward;
  const EnemyFacingDirections against = towardsBack ? axis.forward : axis.back;
  if (other->enemyFacingDirection == against) return true;
  return other->enemyFacingDirection == ahead && other->enemyIsLimited;
}

// Whether a limited mover cannot turn back either (`towardsBack`: the way it turns to).
bool CannotTurnBack(const EnemyBase& enemy, const MovePoint& point, const MappingAxis& axis,
                    bool towardsBack) {
  // Looser than MustTurnBack: only a closed way or an enemy that stays put counts. Another mover
  // standing on the cell behind does not make this one stuck.
  SceneObject* neighbour = axis.Neighbour(point, towardsBack);
  if (!IsEnterable(enemy, neighbour, axis.Connection(point, towardsBack))) return true;
  const EnemyBase* other = EnemyOn(neighbour);
  return other != nullptr && Blocks(*other);
}

// The passes work in pairs. Each Stick pass reads the enemyIsLimited marks that the Limit pass for
// the same facing has set, so it must come second.
enum class MappingPass { LimitBack, StickBack, LimitForward, StickForward };

void MapCell(SceneObject* cell, const MappingAxis& axis, MappingPass pass) {
  // Inactive cells are skipped, and so are cells without an enemy, so a pass costs little on an
  // empty row.
  if (cell == nullptr || !cell->ActiveInHierarchy()) return;
  MovePoint* point = CellOf(cell);
  EnemyBase* enemy = EnemyOn(cell);
  if (point == nullptr || enemy == nullptr) return;
  const bool facesBack = enemy->enemyFacingDirection == axis.back;
  const bool facesForward = enemy->enemyFacingDirection == axis.forward;
  switch (pass) {
    case MappingPass::LimitBack:
      if (facesBack && !enemy->enemyIsStatic && MustTurnBack(*enemy, *point, axis, true)) {
        enemy->enemyIsLimited = true;
      }
      break;
    case MappingPass::StickBack:
      if (facesBack && enemy->enemyIsLimited && CannotTurnBack(*enemy, *point, axis, false)) {
        enemy->enemyIsStucked = true;
      }
      break;
    case MappingPass::LimitForward:
      if (facesForward && !enemy->enemyIsStatic && MustTurnBack(*enemy, *point, axis, false)) {
        enemy->enemyIsLimited = true;
      }
      break;
    case MappingPass::StickForward:
      if (facesForward && enemy->enemyIsLimited && CannotTurnBack(*enemy, *point, axis, true)) {
        enemy->enemyIsStucked = true;
      }
      break;
  }
}

void MapUpward(const std::vector<SceneObject*>& cells, const MappingAxis& axis, MappingPass pass) {
  for (SceneObject* cell : cells) MapCell(cell, axis, pass);
}

void MapDownward(const std::vector<SceneObject*>& cells, const MappingAxis& axis,
                 MappingPass pass) {
  for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) MapCell(*cell, axis, pass);
}

// The life and stun the enemy's newest record gives differ from what it has now.
bool DiffersFromNewestRecord(const EnemyBase& enemy) {
  // With no record there is nothing to compare, so the answer is no difference. A record of a dead
  // enemy counts as stage 0, and negative stages are read as 0. Recorded alive at stage 0 against
  // a present stage of 2 gives true; stage 0 against -1 gives false.
  if (enemy.enemyTrackedIsAlive.empty() || enemy.enemyTrackedIsStunnedStage.empty()) return false;
  const bool recordedAlive = enemy.enemyTrackedIsAlive.back();
  const int32_t recordedStage = recordedAlive ? enemy.enemyTrackedIsStunnedStage.back() : 0;
  return recordedAlive != enemy.enemyIsAlive ||
         std::max(recordedStage, 0) != std::max(enemy.enemyIsStunnedStage, 0);
}

template <class T>
void PopNewest(std::vector<T>& history) {
  // The last entry is kept because it describes the start of the level. Undo can therefore be
  // repeated without emptying a history and losing the state to return to.
  if (history.size() > 1) history.pop_back();
}

}  // namespace

// Level start.

void GameLogic::Start() {
  platform::Engine& engine = GetEngine();
  engine.MutableTime().SetTargetFrameRate(60);
  hero = engine.FindComponent<Hero>("Hero");
  movePositions = engine.FindComponent<MovePositions>("MovingPositions");
  // Found before the statue is shown: a finished skill level greets the player with its sound.
  FindAudioManager();
  if (movePositions != nullptr) {
    movePositions->SetGoalPositionSprite(movePositions->AssignMovePosition(goalPosition));
    movePositions->SetTreasurePositionSprite(movePositions->AssignMovePosition(treasurePosition));
  }
  uiGameCanvas = engine.FindComponent<UIGameCanvas>("UIGameCanvas");
  if (uiGameCanvas != nullptr) {
    // These three stay null when the canvas or a panel is missing, and the methods that use them
    // check for that.
    uiSceneInerstitials = PanelBehaviour<UISceneInterstitials>(uiGameCanvas->UISceneInterstitials);
    uiSceneTutorials = PanelBehaviour<UISceneTutorials>(uiGameCanvas->UISceneTutorials);
    uiLoadingScreen = PanelBehaviour<UILoadingScreen>(uiGameCanvas->UILoadingScreen);
  }
  SkillsAvailableVerifier();
  AnimatePedestalsStart();
  AnimatePedestalStatueVerifier(1);
  if (uiLoadingScreen != nullptr) StartSequence(uiLoadingScreen->LoadSceneRemove());
  SceneSpecialEffectsInitializer();
  // Stores the level being played as soon as it starts, whether or not it is finished later.
  engine.Store().SetInt(SaveData::levelSelectionRecordData, levelNumber);
  // A story shown at the start takes the place of hero->StartLevel here, so the level does not
  // begin beneath it.
  const bool storyShown =
      uiSceneInerstitials != nullptr && uiSceneInerstitials->InterstitialVerifierStart(levelNumber);
  if (!storyShown && hero != nullptr) hero->StartLevel();
  FindAudioManager();
  AudioTrackVerifier();
}

void GameLogic::FindAudioManager() {
  // A level's own manager hands over to the one kept from the first scene and removes itself.
  if (auto* found = GetEngine().FindComponent<AudioManager>("AudioManager")) audioManager = found;
  // A manager found earlier is kept when the scene search finds none; the shared instance is only
  // the last resort.
  if (audioManager == nullptr) audioManager = AudioManager::instance;
}

// Enemies must be registered here to take part in the phases, the tally and the undo. A second
// call for the same scene object is ignored, so an enemy is not counted or moved twice. Null is
// refused, which is why the loops over enemiesInLevel use enemyBase without a check.
void GameLogic::RegisterEnemy(EnemyBase* enemy, int32_t enemyKind) {
  if (enemy == nullptr) return;
  SceneObject* object = &enemy->Owner();
  for (const EnemyInLevel& entry : enemiesInLevel) {
    if (entry.enemyObject == object) return;
  }
  EnemyInLevel entry{object, enemyKind, enemy};
  // The casts give null for an enemy of another type, and the components are null where the object
  // has none. Later code chooses its behaviour by these pointers as well as by enemyKind.
  entry.enemyStatic = dynamic_cast<EnemyStatic*>(enemy);
  entry.enemyMoving = dynamic_cast<EnemyMoving*>(enemy);
  entry.enemyDirections = object->GetComponent<EnemyMovingDirections>();
  entry.enemyProyectile = object->GetComponent<EnemyProyectile>();
  enemiesInLevel.push_back(entry);
}

// The result is the position of the highest finished skill level, not a count. If the first and
// third are finished but the second is not, availableSkills becomes 3.
void GameLogic::SkillsAvailableVerifier() {
  const platform::PersistentStore& store = GetEngine().Store();
  constexpr std::array<int32_t, 4> kSkillLevels{specialSkillLevel01, specialSkillLevel02,
                                                specialSkillLevel03, specialSkillLevel04};
  availableSkills = 0;
  for (std::size_t i = 0; i < kSkillLevels.size(); ++i) {
    if (store.GetInt(SaveData::LevelKey(SaveData::levelFinishedData, kSkillLevels[i])) == 1) {
      availableSkills = static_cast<int32_t>(i + 1);
    }
  }
}

void GameLogic::AnimatePedestalsStart() {
  SceneObject* goal = GetEngine().FindObject("Goal");
  if (auto* sprite = ChildComponent<SpriteRenderer>(goal, kPedestalRest)) {
    sprite->SetColor({1, 1, 1, 1});
  }
  if (auto* player = ChildComponent<AnimationPlayer>(goal, kPedestalRest)) {
    player->Play("PedestalGoal_Effect");
  }
}

// The argument is the saved finished value for which the statue lights up. Start passes 1, so a
// level finished earlier shows its statue lit at once. GoalState passes 0 before saving, so the
// statue lights up on the first completion. In both cases the statue itself is made visible before
// the comparison.
void GameLogic::AnimatePedestalStatueVerifier(int32_t levelCompletionVerifier) {
  if (levelNumber != specialSkillLevel01 && levelNumber != specialSkillLevel02 &&
      levelNumber != specialSkillLevel03 && levelNumber != specialSkillLevel04) {
    return;
  }
  SceneObject* goal = GetEngine().FindObject("Goal");
  SceneObject* statue = goal != nullptr ? goal->Child(kPedestalStatue) : nullptr;
  if (statue == nullptr) return;
  statue->SetActive(true);
  const int32_t finished =
      GetEngine().Store().GetInt(SaveData::LevelKey(SaveData::levelFinishedData, levelNumber));
  if (finished != levelCompletionVerifier) return;
  if (auto* player = statue->GetComponent<AnimationPlayer>()) {
    player->Play("PedestalGoalStatue_Start");
  }
  if (audioManager != nullptr) audioManager->PlaySound("GameScene_PedestalGoal_Active_Idle");
  SetEmission(statue, 1, 3);
}

// A scene may lack some of these objects. The pointers are then null, and the methods that place
// the effects return without doing anything.
void GameLogic::SceneSpecialEffectsInitializer() {
  const platform::Engine& engine = GetEngine();
  sceneEffectWaterRipple = engine.FindObject("SceneSpecialEffect_WaterRipples");
  sceneEffectBumpClash = engine.FindObject("SceneSpecialEffect_BumpClash");
  sceneEffectStunClash = engine.FindObject("SceneSpecialEffect_StunClash");
}

void GameLogic::AudioTrackVerifier() {
  // Above level 50 no track is requested, so this method leaves the music as it is. Below that the
  // upper bounds are inclusive: level 20 plays the first track, 21 the second and 31 the third.
  if (audioManager == nullptr || levelNumber > 50) return;
  if (levelNumber <= 20) {
    audioManager->PlayTrack("Skarnwell_Area_01", 5);
  } else if (levelNumber <= 30) {
    audioManager->PlayTrack("Skarnwell_Area_02", 8);
  } else {
    audioManager->PlayTrack("Skarnwell_Area_03", 10);
  }
}

// When a tutorial opens, the first turn is not offered from here; otherwise the hero gets the
// available cells once the delay is over.
Sequence GameLogic::TutorialVerifier() {
  co_await WaitSeconds{kTutorialDelaySeconds};
  const bool tutorialShown =
      uiSceneTutorials != nullptr && uiSceneTutorials->TutorialVerificationOnStart(levelNumber);
  if (!tutorialShown) FirstTurnOffer();
}

void GameLogic::FirstTurnOffer() {
  if (hero == nullptr) return;
  hero->HeroGetAvailablePositions();
  // The cell buttons are built asleep; without this the first turn could not be given by
  // pointing at a cell. Every later turn wakes them at the end of the enemy phase or the undo.
  if (movePositions != nullptr) movePositions->UpdateMovePositionsButtonsActivation(true);
}

// Enemy phase.

void GameLogic::EnemyState() {
  bumpPositions.clear();
  if (gameState == GameStates::OnEnemyEarlyState) {
    // Stuns tick before the hit checks and the mapping, so both work with the stages that hold for
    // this phase.
    EnemyStunStageUpdateVerifier();
    EnemySpecialSkillsVerifier(GameStates::OnEnemyEarlyState);
    // The checks just above can defeat the hero. The phase then stops before any enemy moves,
    // which is why GameOverUndo has no enemy positions to restore for such a defeat.
    if (gameState == GameStates::OnHeroDefeatedEarlyState ||
        gameState == GameStates::OnGameOverStateAlt2) {
      return;
    }
    gameState = GameStates::OnEnemyState;
  }
  if (gameState != GameStates::OnEnemyState) return;
  EnemiesAct();
  Log().Write("Enemy Late State");
  EnemyPhaseEndWithoutMovers();
}

void GameLogic::EnemiesAct() {
  // Has to run while the cells still link to their enemies, since the mapping reads
  // enemyAtPosition. The limited and stuck marks it leaves are then in place when the enemies
  // begin to act.
  EnemyMappingList();
  for (const EnemyInLevel& entry : enemiesInLevel) {
    if (entry.enemyKind == kEnemyStatic && entry.enemyStatic != nullptr) {
      entry.enemyStatic->EnemyInitialActions();
    } else if (entry.enemyKind == kEnemyMoving && entry.enemyDirections != nullptr) {
      entry.enemyDirections->EnemyInitialActions();
    }
  }
  // The old links are cleared between the two loops: the mapping needed them, but once enemies
  // start moving, a cell must not still name an enemy that has left it.
  ClearEnemiesAtPositions(levelPositions);
  for (const EnemyInLevel& entry : enemiesInLevel) {
    if (entry.enemyBase->enemyIsStatic) {
      if (entry.enemyStatic != nullptr) entry.enemyStatic->EnemyStaticActions();
    } else if (entry.enemyMoving != nullptr) {
      entry.enemyMoving->EnemyStartMoveActions();
    }
  }
}

void GameLogic::EnemyPhaseEndWithoutMovers() {
  enemyStaticOnlyAliveVerifier = false;
  bool staticAlive = false;
  for (const EnemyInLevel& entry : enemiesInLevel) {
    if (!entry.enemyBase->enemyIsAlive) continue;
    // A living mover ends the phase itself when it reports back.
    if (entry.enemyKind == kEnemyMoving) return;
    staticAlive = true;
  }
  if (staticAlive) {
    // Set before EnemyLateState because the sequence started there reads the flag, clears it and
    // picks the longer wait.
    enemyStaticOnlyAliveVerifier = true;
    Log().Write("Static Enemies are still alive");
    EnemyLateState();
    return;
  }
  Log().Write("All Enemies have been defeated");
  StartSequence(EnemyStateEnds());
}

// Counts each stun down by one and plays the animation for the stage being entered. An enemy at 2
// plays Stunned02 and goes to 1; in the next phase it plays StunnedExit, goes to 0 and gets its
// fire wall back if it has one.
void GameLogic::EnemyStunStageUpdateVerifier() {
  for (const EnemyInLevel& entry : enemiesInLevel) {
    EnemyBase& enemy = *entry.enemyBase;
    // Cleared ahead of the skip below, so dead enemies are covered too. From here on the flag
    // marks only defeats of the next hero turn, which is what the undo methods take it to mean.
    enemy.enemyDefeatedWithSpecialSkill = false;
    if (enemy.enemyIsStunnedStage <= 0 || !enemy.enemyIsAlive || enemy.enemyStationed) continue;
    if (enemy.enemyIsStunnedStage == 2) {
      enemy.StartSequence(enemy.EnemyAnimationController("Stunned02", "", "", 0));
    } else if (enemy.enemyIsStunnedStage == 1) {
      enemy.StartSequence(enemy.EnemyAnimationController("StunnedExit", "", "", 0));
      enemy.EnemyEffectAnimationSecondary("StunnedEnd");
      if (audioManager != nullptr) audioManager->PlaySound("Enemy_Stunned_End");
      if (entry.enemyStatic != nullptr && entry.enemyStatic->enemyFireWall) {
        entry.enemyStatic->FireWallStartAnimation();
      }
    }
    enemy.enemyIsStunnedStage = std::max(enemy.enemyIsStunnedStage - 1, 0);
  }
  // Asked once after the loop, when all stages are final, so the loop sound stops only if no
  // living enemy is still stunned.
  EnemyStunnedSoundVerifier(false);
}

// Runs once early in the phase and once late, with the state that must still hold. Fire walls are
// asked first, then shooters, then static enemies without enemyDefense.
void GameLogic::EnemySpecialSkillsVerifier(GameStates gameStateVerifier) {
  for (const EnemyInLevel& entry : enemiesInLevel) {
    EnemyStatic* enemy = entry.enemyStatic;
    if (enemy == nullptr || !enemy->enemyIsAlive || !enemy->enemyFireWall) continue;
    // The state is tested for each enemy, not once before the loop, because a hit may change it.
    // After a defeat the remaining enemies are passed over and the hero is not defeated a second
    // time.
    if (gameState == gameStateVerifier) enemy->EnemyFirewallVSHeroVerification();
  }
  for (const EnemyInLevel& entry : enemiesInLevel) {
    if (entry.enemyProyectile == nullptr || !entry.enemyBase->enemyIsAlive) continue;
    if (gameState == gameStateVerifier) entry.enemyProyectile->FindEnemyPositionInRowOrColumn(true);
  }
  for (const EnemyInLevel& entry : enemiesInLevel) {
    EnemyStatic* enemy = entry.enemyStatic;
    if (enemy == nullptr || !enemy->enemyIsAlive || enemy->enemyDefense) continue;
    // The argument tells the enemy whether this is the early or the late check. After a defeat
    // neither state matches, so nothing more is asked.
    if (gameState == GameStates::OnEnemyEarlyState) {
      enemy->EnemyVSHeroVerification(true);
    } else if (gameState == GameStates::OnEnemyState) {
      enemy->EnemyVSHeroVerification(false);
    }
  }
}

void GameLogic::EnemyMappingList() {
  // Rows are settled before columns, so a mover found stuck in its row already counts as a blocker
  // when its column is mapped.
  for (const auto* row : {&RowA, &RowB, &RowC, &RowD, &RowE}) EnemyMapping(*row, true);
  for (const auto* column : {&Column00, &Column01, &Column02, &Column03, &Column04, &Column05,
                             &Column06, &Column07, &Column08}) {
    EnemyMapping(*column, false);
  }
}

void GameLogic::EnemyMapping(const std::vector<SceneObject*>& rowOrColumnList, bool isRow) {
  const MappingAxis axis =
      isRow
          ? MappingAxis{EnemyFacingDirections::facingLeft, EnemyFacingDirections::facingRight, true}
          : MappingAxis{EnemyFacingDirections::facingUp, EnemyFacingDirections::facingDown, false};
  // The scan directions let a decision spread along a line of enemies from its blocked end.
  MapUpward(rowOrColumnList, axis, MappingPass::LimitBack);
  // Take two enemies facing back in cells 1 and 2, with cells 0 and 3 closed. The first pass
  // limits cell 1 and then cell 2, which follows it. This pass starts from the other end: cell 2
  // cannot go to 3 and is stuck, and then cell 1 is stuck because cell 2 holds its way back. The
  // forward passes mirror this.
  MapDownward(rowOrColumnList, axis, MappingPass::StickBack);
  MapDownward(rowOrColumnList, axis, MappingPass::LimitForward);
  MapUpward(rowOrColumnList, axis, MappingPass::StickForward);
}

// enemyBumpedVerifier is true while a mover has yet to finish. Dead and stationed movers have no
// move to finish, so their flag is cleared here; otherwise the phase would wait for them for ever.
bool GameLogic::EnemyLateStateEnemiesBumpedVerifier() {
  bool pending = false;
  for (const EnemyInLevel& entry : enemiesInLevel) {
    EnemyMoving* mover = entry.enemyMoving;
    if (mover == nullptr) continue;
    if (!mover->enemyIsAlive || mover->enemyStationed) mover->enemyBumpedVerifier = false;
    // The loop runs on after the first pending mover so that the flags of later dead or stationed
    // movers are cleared as well.
    pending = pending || mover->enemyBumpedVerifier;
  }
  if (pending) return true;
  Log().Write("All moving enemies have finished moving");
  return false;
}

// Can be called after each mover's report: calls that find a mover still pending do nothing, and
// the phase is closed once none is left.
void GameLogic::EnemyLateStateVerifier() {
  if (!EnemyLateStateEnemiesBumpedVerifier()) EnemyLateState();
}

void GameLogic::EnemyLateState() {
  // The late hit checks are made now that the movers have their new cells. They are skipped if the
  // state has already moved on, but the closing sequence is started either way because it also
  // resets the enemies.
  if (gameState == GameStates::OnEnemyState) EnemySpecialSkillsVerifier(GameStates::OnEnemyState);
  StartSequence(EnemyStateEnds());
}

Sequence GameLogic::EnemyStateEnds() {
  if (enemyStaticOnlyAliveVerifier) {
    enemyStaticOnlyAliveVerifier = false;
    co_await WaitSeconds{kPhaseEndHeldSeconds};
  } else {
    // Chosen before the wait and before ResetEnemyStates clears enemyStationed. With two living
    // movers of which one moved, the wait is 0.2 seconds; with both stationed it is 0.54.
    co_await WaitSeconds{AllMovingEnemiesStationedVerifier() ? kPhaseEndHeldSeconds
                                                             : kPhaseEndSeconds};
  }
  soundEnemyMoveVerifier = false;
  effectBumpClashVerifier = false;
  // The marks are reset even after a defeat, so a turn resumed by an undo starts its next mapping
  // without leftovers from this phase.
  ResetEnemyStates();
  // Only the phase still running hands the turn back: a defeat has taken over, and a second
  // report of the same phase must not reopen a turn the player has already begun.
  if (gameState != GameStates::OnEnemyState) co_return;
  gameState = GameStates::OnHoldState;
  if (hero != nullptr) hero->HeroUpdatePositions(0);
}

// Returns each mover to pending for the next phase and drops this phase's mapping results. Since
// the mapping only sets limited and stuck and does not clear them, an enemy would otherwise stay
// blocked after its way had opened.
void GameLogic::ResetEnemyStates() {
  for (const EnemyInLevel& entry : enemiesInLevel) {
    EnemyBase& enemy = *entry.enemyBase;
    if (entry.enemyMoving != nullptr) entry.enemyMoving->enemyBumpedVerifier = true;
    enemy.enemyIsStucked = false;
    enemy.enemyIsLimited = false;
    enemy.enemyStationed = false;
    enemy.StartSequence(enemy.EnemyEnergyPulseShowObject());
  }
}

// Gives false when no mover is alive, so an empty or static-only level is not reported as having
// all its movers stationed.
bool GameLogic::AllMovingEnemiesStationedVerifier() {
  bool anyMover = false;
  for (const EnemyInLevel& entry : enemiesInLevel) {
    const EnemyBase& enemy = *entry.enemyBase;
    if (entry.enemyKind != kEnemyMoving || !enemy.enemyIsAlive) continue;
    if (!enemy.enemyStationed) return false;
    anyMover = true;
  }
  return anyMover;
}

bool GameLogic::EnemyProyectileInPathWithHeroVerifier() {
  // Every living shooter is asked: the first one may never shoot (shoots None) or look the other
  // way while a later one has the hero in line.
  bool inPath = false;
  for (const EnemyInLevel& entry : enemiesInLevel) {
    if (entry.enemyProyectile == nullptr || !entry.enemyBase->enemyIsAlive) continue;
    // The call comes first because the result is read from the shooter's own field on the next
    // line. The argument is false here, while the hit checks of the enemy phase pass true.
    entry.enemyProyectile->FindEnemyPositionInRowOrColumn(false);
    inPath = inPath || entry.enemyProyectile->enemyProyectileInPathWithHero;
  }
  return inPath;
}

// One loop sound serves all stunned enemies, and soundEnemyStunned01Verifier remembers that it has
// been started. With resetSound the running loop is cut without a fade and started afresh if a
// living enemy is still stunned, which the undo uses.
void GameLogic::EnemyStunnedSoundVerifier(bool resetSound) {
  if (resetSound && soundEnemyStunned01Verifier) {
    if (audioManager != nullptr) audioManager->StopSoundLoopNoFade(kStunnedLoop);
    soundEnemyStunned01Verifier = false;
  }
  const bool anyStunned =
      std::any_of(enemiesInLevel.begin(), enemiesInLevel.end(), [](const EnemyInLevel& entry) {
        return entry.enemyBase->enemyIsAlive && entry.enemyBase->enemyIsStunnedStage > 0;
      });
  if (anyStunned) {
    if (!soundEnemyStunned01Verifier && audioManager != nullptr) {
      audioManager->PlaySoundLoop(kStunnedLoop);
    }
    soundEnemyStunned01Verifier = true;
    return;
  }
  if (soundEnemyStunned01Verifier) {
    if (audioManager != nullptr) audioManager->StopSoundLoop(kStunnedLoop);
    soundEnemyStunned01Verifier = false;
  }
}

// Defeat tally, goal and game over.

void GameLogic::UpdateEnemiesDefeatedVerifier() {
  // Counted anew from the enemies instead of being adjusted by one, so the same method serves both
  // a defeat and an undo that revives several enemies at once.
  const auto defeated = static_cast<int32_t>(
      std::count_if(enemiesInLevel.begin(), enemiesInLevel.end(),
                    [](const EnemyInLevel& entry) { return !entry.enemyBase->enemyIsAlive; }));
  UIGameScene* gameScene = hero != nullptr ? hero->uiGameScene : nullptr;
  if (defeated != enemiesDefeatedInLevel) {
    enemiesDefeatedInLevel = defeated;
    if (gameScene != nullptr) gameScene->EnemiesDefeatedUIUpdate(defeated, enemiesDefeatedGoal);
  }
  Log().Write("Enemies Defeated: " + std::to_string(defeated) +
              " - Enemies Defeated Request: " + std::to_string(enemiesDefeatedGoal));
  // Acts only when the goal is crossed, because goalPedestalActivated holds the present state.
  // With a goal of 3, going from 2 to 3 opens the pedestal, a fourth defeat changes nothing, and
  // an undo back to 2 closes it. A goal of 0 opens it on the first tally.
  if (enemiesDefeatedInLevel >= enemiesDefeatedGoal && !goalPedestalActivated) {
    OpenGoalPedestal();
  } else if (enemiesDefeatedInLevel < enemiesDefeatedGoal && goalPedestalActivated) {
    CloseGoalPedestal();
  }
}

void GameLogic::OpenGoalPedestal() {
  SceneObject* goal = GetEngine().FindObject("Goal");
  SetEmission(goal, kPedestalOpenParticles, 4);
  SetEmission(goal, kPedestalRestParticles, 0);
  // The resting sprite fades out while the open one fades in. At speed 5 each fade takes about a
  // fifth of a second.
  StartSequence(
      AnimationPedestals(5, ChildComponent<SpriteRenderer>(goal, kPedestalRest), 255, 255, 255, 0));
  StartSequence(
      AnimationPedestals(5, ChildComponent<SpriteRenderer>(goal, kPedestalOpen), 255, 255, 255, 1));
  // Stays 0 when there is no player or no clip with that name, in which case the loop is requested
  // with no delay.
  float openingLength = 0;
  if (auto* player = ChildComponent<AnimationPlayer>(goal, kPedestalOpen)) {
    player->Play(kPedestalOpenState);
    for (const platform::AnimationClip& clip : player->Clips()) {
      if (clip.name == kPedestalOpenState) openingLength = clip.length;
    }
  }
  if (audioManager != nullptr) {
    audioManager->PlaySound("GameScene_PedestalGoal_Active", 0.5f);
    audioManager->PlaySound("GameScene_PedestalGoal_Active_Start", 0.4f);
    // The loop takes over as the opening animation ends.
    audioManager->PlaySoundLoop(kPedestalLoop, openingLength);
  }
  UIGameScene* gameScene = hero != nullptr ? hero->uiGameScene : nullptr;
  if (gameScene != nullptr) {
    gameScene->IconsIndicatorAnimations(gameScene->uiEnemiesIconAnimator,
                                        "UIGameSceneIconEnemyOff");
  }
  goalPedestalActivated = true;
}

// Reverses OpenGoalPedestal when an undo brings the tally below the goal, including the loop
// sound, which would otherwise go on playing over a closed pedestal.
void GameLogic::CloseGoalPedestal() {
  SceneObject* goal = GetEngine().FindObject("Goal");
  SetEmission(goal, kPedestalOpenParticles, 0);
  SetEmission(goal, kPedestalRestParticles, 2);
  StartSequence(
      AnimationPedestals(5, ChildComponent<SpriteRenderer>(goal, kPedestalRest), 255, 255, 255, 1));
  StartSequence(
      AnimationPedestals(4, ChildComponent<SpriteRenderer>(goal, kPedestalOpen), 255, 255, 255, 0));
  if (audioManager != nullptr) audioManager->StopSoundLoop(kPedestalLoop);
  UIGameScene* gameScene = hero != nullptr ? hero->uiGameScene : nullptr;
  if (gameScene != nullptr) {
    gameScene->IconsIndicatorAnimations(gameScene->uiEnemiesIconAnimator, "UIGameSceneIconEnemyOn");
  }
  goalPedestalActivated = false;
}

void GameLogic::HeroStateEnds() {
  if (auto* chest = GetEngine().FindComponent<TreasureChest>("TreasureChest")) {
    chest->TreasureChestCollectedVerifier();
  }
  if (hero != nullptr && hero->uiGameScene != nullptr) {
    // The history also holds the starting cell, so the number of turns is one less than its size:
    // five entries mean four turns.
    hero->uiGameScene->UpdateStepCounter(
        static_cast<int32_t>(hero->heroTrackedPositions.size()) - 1,
        Challenges::ChallengeTurnsInLevelVerifier(levelNumber));
  }
  // Must be set before the call, since EnemyState runs the stun tick and the early checks only in
  // this state.
  gameState = GameStates::OnEnemyEarlyState;
  EnemyState();
}

Sequence GameLogic::GoalState() {
  Log().Write("SUCCESS - Hero has reached the GOAL");
  const int32_t turns =
      hero != nullptr ? static_cast<int32_t>(hero->heroTrackedPositions.size()) - 1 : 0;
  if (hero != nullptr && hero->uiGameScene != nullptr) {
    hero->uiGameScene->UpdateStepCounter(turns,
                                         Challenges::ChallengeTurnsInLevelVerifier(levelNumber));
  }
  const auto* chest = GetEngine().FindComponent<TreasureChest>("TreasureChest");
  // Both medal results are settled before the first wait and kept in members, so the save at the
  // end uses the values from the moment the goal was reached.
  medalTreasureVerifer = chest != nullptr && chest->treasureChestIsCollected;
  medalChallengeVerifier = Challenges::ChallengeCompleteVerifier(turns, levelNumber);
  co_await WaitSeconds{0.5f};
  // Has to be asked before SaveLevelData, because a skill counts as learned only while the level
  // is not yet saved as finished.
  if (SkillLearnedInLevelVerifier()) {
    if (hero != nullptr) hero->HeroAnimation("Hero_GoalSkill", "LightningEnd_Skill");
    if (audioManager != nullptr) audioManager->PlaySound("Hero_ExitLevel_SpecialSkill");
    AnimatePedestalStatueVerifier(0);
    co_await WaitSeconds{3.2f};
    auto* gameScene =
        uiGameCanvas != nullptr ? PanelBehaviour<UIGameScene>(uiGameCanvas->UIGameScene) : nullptr;
    if (gameScene != nullptr) gameScene->UISkillObtainedAnimationStart();
    co_await WaitSeconds{2};
  } else {
    if (hero != nullptr) hero->HeroAnimation("Hero_Goal", "LightningEnd");
    if (audioManager != nullptr) audioManager->PlaySound("Hero_ExitLevel_Default");
    co_await WaitSeconds{1.7f};
  }
  // Saving comes after the goal animations and before the result panel opens. The waits before it
  // add up to 5.7 seconds when a skill is learned and 2.2 seconds otherwise.
  SaveLevelData(medalTreasureVerifer, medalChallengeVerifier);
  auto* levelEnd = uiGameCanvas != nullptr
                       ? PanelBehaviour<UIPauseAndGameOver>(uiGameCanvas->UIPauseAndGameOver)
                       : nullptr;
  if (levelEnd != nullptr) levelEnd->GameOverUIActivate();
}

// The state is changed before the wait, so an EnemyStateEnds still waiting finds that the phase is
// over and does not hand the turn back. undoEnabledVerifier stays false for one second and then
// becomes true again.
Sequence GameLogic::GameOverState(GameStates gameOverStateType) {
  Log().Write("HERO DEFEATED - GAME OVER");
  undoEnabledVerifier = false;
  if (hero != nullptr) hero->heroIsAlive = false;
  gameState = gameOverStateType;
  co_await WaitSeconds{kUndoLockSeconds};
  undoEnabledVerifier = true;
}

Sequence GameLogic::AnimationPedestals(float anmiationSpeed, SpriteRenderer* pedestalRenderer,
                                       float red, float green, float blue, float alpha) {
  if (pedestalRenderer == nullptr) co_return;
  // Starting from the colour the sprite has now avoids a jump when a fade begins from a partly
  // faded sprite.
  const Color start = pedestalRenderer->GetColor();
  const Color target{red / 255, green / 255, blue / 255, alpha};
  const float step = anmiationSpeed * GetTime().FixedDeltaTime();
  float t = 0;
  do {
    t += step;
    const float k = platform::Clamp01(t);
    pedestalRenderer->SetColor(
        {start.r + (target.r - start.r) * k, start.g + (target.g - start.g) * k,
         start.b + (target.b - start.b) * k, start.a + (target.a - start.a) * k});
    co_await NextFixedStep{};
  } while (t <= 1);
  // Sets the exact target at the end, so rounding in the steps leaves no trace of the old colour.
  pedestalRenderer->SetColor(target);
}

Sequence GameLogic::SceneSpecialEffectWaterRipple(SceneObject* sceneEffectPosition,
                                                  float animationDelay) {
  co_await WaitSeconds{animationDelay};
  if (sceneEffectWaterRipple == nullptr || sceneEffectPosition == nullptr) co_return;
  const Vector3 at = sceneEffectPosition->WorldPosition();
  sceneEffectWaterRipple->SetWorldPosition({at.x, at.y - kWaterRippleDrop, at.z});
  RestartPlayer(sceneEffectWaterRipple->GetComponent<AnimationPlayer>(),
                "SceneSpecialEffect_WaterRipples_Start");
}

void GameLogic::SceneSpecialEffectBumpClash(SceneObject* sceneEffectPosition) {
  // Only the first clash of an enemy phase is shown, since several enemies may bump in the same
  // phase and share one effect object. EnemyStateEnds clears the flag for the next phase.
  if (effectBumpClashVerifier) return;
  effectBumpClashVerifier = true;
  if (sceneEffectBumpClash == nullptr || sceneEffectPosition == nullptr) return;
  sceneEffectBumpClash->SetWorldPosition(sceneEffectPosition->WorldPosition());
  RestartPlayer(sceneEffectBumpClash->GetComponent<AnimationPlayer>(),
                "SceneSpecialEffect_BumpClash_Start");
}

void GameLogic::SceneSpecialEffectStunClash(SceneObject* sceneEffectPosition) {
  if (sceneEffectStunClash == nullptr || sceneEffectPosition == nullptr) return;
  sceneEffectStunClash->SetWorldPosition(sceneEffectPosition->WorldPosition());
  RestartPlayer(sceneEffectStunClash->GetComponent<AnimationPlayer>(),
                "SceneSpecialEffect_StunClash_Start");
}

// Undo.

Sequence GameLogic::GameUndo() {
  gameState = GameStates::OnUndoState;
  PressUndoButton();
  // Taken before anything is popped. The end of this method needs to know whether a turn was
  // really taken back, which the shortened history can no longer tell.
  const std::size_t heroStates = hero != nullptr ? hero->heroTrackedPositions.size() : 0;
  if (heroStates <= 1 && SkillUsedSinceLevelStart()) {
    // A skill used before the first turn ended: back to the level's start, which is the only
    // entry kept.
    UndoToLevelStart();
    co_await WaitSeconds{kUndoSettleSeconds};
    HandTurnBackAfterUndo();
    co_return;
  }
  if (heroStates > 1) {
    PopHeroHistories();
    HeroRestore();
  }
  // With one entry left the hero is at the start of the level and there is no further turn to
  // undo.
  if (hero != nullptr && hero->heroTrackedPositions.size() <= 1) DeactivateUndoButton();
  ChestAndSourcesUndo(true);
  for (std::size_t i = 0; i < enemiesInLevel.size(); ++i) {
    EnemyBase& enemy = *enemiesInLevel[i].enemyBase;
    if (enemy.enemyTrackedPositions.size() < 2) {
      Log().Write("No more tracking elements!");
      if (hero != nullptr && hero->uiGameScene != nullptr) hero->uiGameScene->AlertMessageUndo();
      break;
    }
    // Cells are emptied once, just before the first enemy is put back; each living enemy then
    // links itself to its restored cell. If the first enemy has no older record, the loop ends
    // before this and the links stay as they are.
    if (i == 0) ClearEnemiesAtPositions(levelPositions);
    EnemyTurnUndo(enemy);
  }
  UpdateEnemiesDefeatedVerifier();
  co_await WaitSeconds{kUndoSettleSeconds};
  if (heroStates > 1) {
    HandTurnBackAfterUndo();
  } else if (hero != nullptr && hero->heroSpecialSkill != HeroSpecialSkillsList::none) {
    // Nothing was taken back, so a chosen skill is still waiting for its target: in the plain
    // hold state its target cells would be taken for steps.
    gameState = GameStates::OnHoldSpecialSkillsState;
  } else {
    gameState = GameStates::OnHoldState;
  }
}

// Compares the live state with the only record there is. Spent energy, a moved stun spark, an
// enemy defeated by a skill or a changed life or stun is enough. Once a turn has been recorded the
// answer is false and the normal undo applies.
bool GameLogic::SkillUsedSinceLevelStart() const {
  if (hero == nullptr || hero->heroTrackedPositions.size() != 1) return false;
  const bool energySpent =
      !hero->heroTrackedEnergyPoints.empty() &&
      hero->heroTrackedEnergyPoints.back() != hero->heroSpecialSkillsEnergyPoints;
  const bool sparkMoved = !hero->trackedStunPositions.empty() &&
                          hero->trackedStunPositions.back() != hero->stunPositionActive;
  const bool enemyTouched =
      std::any_of(enemiesInLevel.begin(), enemiesInLevel.end(), [](const EnemyInLevel& entry) {
        return entry.enemyBase->enemyDefeatedWithSpecialSkill ||
               DiffersFromNewestRecord(*entry.enemyBase);
      });
  return energySpent || sparkMoved || enemyTouched;
}

// No history is popped, since the single entry is the state to return to. Enemies have not acted
// yet, so only life, stun and animation are restored, and just for those the skill touched.
void GameLogic::UndoToLevelStart() {
  HeroRestore();
  DeactivateUndoButton();
  for (const EnemyInLevel& entry : enemiesInLevel) {
    EnemyBase& enemy = *entry.enemyBase;
    if (!enemy.enemyDefeatedWithSpecialSkill && !DiffersFromNewestRecord(enemy)) continue;
    EnemyAliveUndoVerifer(&enemy, false);
    EnemyStunStageUndoVerifier(&enemy, false);
    EnemyAnimationUndoverifier(&enemy);
  }
  UpdateEnemiesDefeatedVerifier();
}

// The flag tells whether the hero fell in the early part of the enemy phase. If so, the newest
// entries of the hero, chest and energy sources belong to the fatal turn and are dropped.
// Otherwise the newest entries already describe the state to return to. Enemy histories are not
// shortened in either case.
Sequence GameLogic::GameOverUndo(bool heroDefeatedOnEnemyEarlyState) {
  gameState = GameStates::OnUndoState;
  PressUndoButton();
  if (heroDefeatedOnEnemyEarlyState) PopHeroHistories();
  HeroRestore();
  if (hero != nullptr && hero->heroTrackedPositions.size() <= 1) DeactivateUndoButton();
  ChestAndSourcesUndo(heroDefeatedOnEnemyEarlyState);
  for (const EnemyInLevel& entry : enemiesInLevel) {
    EnemyBase& enemy = *entry.enemyBase;
    // After the hero's own fatal move only what happened in that turn needs taking back: the
    // enemies the lightning strike defeated, and any stun the spark gave, which the enemies'
    // newest records do not hold either.
    const bool touchedThisTurn =
        enemy.enemyDefeatedWithSpecialSkill || DiffersFromNewestRecord(enemy);
    if (!heroDefeatedOnEnemyEarlyState && !touchedThisTurn) continue;
    EnemyAliveUndoVerifer(&enemy, false);
    EnemyStunStageUndoVerifier(&enemy, false);
    EnemyAnimationUndoverifier(&enemy);
  }
  UpdateEnemiesDefeatedVerifier();
  co_await WaitSeconds{kUndoSettleSeconds};
  HandTurnBackAfterUndo();
}

// Restores life in one direction only: a dead enemy whose record says alive is revived. It has to
// run before EnemyStunStageUndoVerifier, which acts only on living enemies, and it links the enemy
// to its cell, so enemyPosition must already be the restored one.
void GameLogic::EnemyAliveUndoVerifer(EnemyBase* enemyBaseObj, bool updateTrackingList) {
  if (enemyBaseObj == nullptr) return;
  EnemyBase& enemy = *enemyBaseObj;
  enemy.enemyDefeatedWithSpecialSkill = false;
  if (updateTrackingList) PopNewest(enemy.enemyTrackedIsAlive);
  if (!enemy.enemyTrackedIsAlive.empty() && enemy.enemyTrackedIsAlive.back() &&
      !enemy.enemyIsAlive) {
    Log().Write("Enemy was defeated but now alive");
    enemy.enemyIsAlive = true;
    // Asks for the idle animation by default; the stun step that follows may replace it with a
    // stunned one.
    undoAnimationVerifier = 1;
    enemy.EnemyEnrgyVerification();
  }
  if (MovePoint* cell = CellOf(enemy.enemyPosition); cell != nullptr && enemy.enemyIsAlive) {
    cell->enemyAtPosition = enemy.enemyObject != nullptr ? enemy.enemyObject : &enemy.Owner();
  }
}

void GameLogic::EnemyStunStageUndoVerifier(EnemyBase* enemyBaseObj, bool updateTrackingList) {
  if (enemyBaseObj == nullptr) return;
  EnemyBase& enemy = *enemyBaseObj;
  if (updateTrackingList) PopNewest(enemy.enemyTrackedIsStunnedStage);
  const int32_t recorded =
      enemy.enemyTrackedIsStunnedStage.empty() ? 0 : enemy.enemyTrackedIsStunnedStage.back();
  auto* enemyStatic = dynamic_cast<EnemyStatic*>(&enemy);
  const bool ownsFireWalls = enemyStatic != nullptr && enemyStatic->enemyFireWall;
  if (recorded <= 0) {
    if (enemy.enemyIsAlive) {
      enemy.enemyIsStunnedStage = 0;
      undoAnimationVerifier = 1;
      if (ownsFireWalls) enemyStatic->FireWallStartAnimation();
    }
  } else if (enemy.enemyIsAlive) {
    enemy.enemyIsStunnedStage = recorded;
    // The code names an animation, not a stage. Stage 2 leads to Stunned01 and stage 1 to
    // Stunned02, matching the stun tick, which plays Stunned02 as an enemy goes from 2 to 1.
    if (recorded == 2) undoAnimationVerifier = 2;
    if (recorded == 1) undoAnimationVerifier = 3;
    if (ownsFireWalls) enemyStatic->FireWallLowAnimation();
  }
  EnemyStunnedSoundVerifier(true);
}

// Last of the three undo steps for an enemy: it plays what the life and stun steps left in
// undoAnimationVerifier. An enemy that stays dead leaves 0 there and its look is not changed.
void GameLogic::EnemyAnimationUndoverifier(EnemyBase* enemyBaseObj) {
  if (enemyBaseObj == nullptr) return;
  EnemyBase& enemy = *enemyBaseObj;
  switch (undoAnimationVerifier) {
    case 3:
      PaintWhite(enemy);
      enemy.StartSequence(enemy.EnemyAnimationController("Stunned02", "", "", 0));
      enemy.EnemyEffectAnimationSecondary("Stunned02");
      break;
    case 2:
      PaintWhite(enemy);
      enemy.StartSequence(enemy.EnemyAnimationController("Stunned01", "Stunned01", "", 0));
      enemy.EnemyEffectAnimationSecondary("Stunned02");
      break;
    case 1:
      PaintWhite(enemy);
      if (auto* enemyStatic = dynamic_cast<EnemyStatic*>(&enemy)) {
        enemyStatic->EnemyStaticIdleAnimations();
      } else {
        enemy.StartSequence(enemy.EnemyAnimationController("Idle", "", "", 0));
      }
      enemy.EnemyEffectAnimationSecondary("None");
      break;
    default:
      break;
  }
  // The code is a member shared by all enemies, so it is cleared here; otherwise the next enemy
  // without a request of its own would play this one's animation.
  undoAnimationVerifier = 0;
}

void GameLogic::ResetCursorOnAllPositions() {
  if (movePositions != nullptr) movePositions->UpdateMovePositionsButtonsActivation(false);
  const platform::Sprite* none = GetEngine().GetResources().LoadSprite("None");
  for (SceneObject* cell : levelPositions) {
    // The idle cursor is the second child of a cell and has a nested cursor as its own first
    // child; both are stopped and blanked.
    SceneObject* idleCursor = cell->Child(1);
    for (SceneObject* cursor :
         {idleCursor, idleCursor != nullptr ? idleCursor->Child(0) : nullptr}) {
      if (cursor == nullptr) continue;
      if (auto* player = cursor->GetComponent<AnimationPlayer>()) player->SetEnabled(false);
      if (auto* sprite = cursor->GetComponent<SpriteRenderer>()) {
        sprite->SetSprite(none);
        // The alpha is put back to 1 because a player stopped in the middle of a fade would leave
        // the cursor partly transparent the next time it gets a sprite.
        sprite->SetColor(sprite->GetColor().WithAlpha(1));
      }
    }
  }
}

void GameLogic::ResetCamera() {
  auto* camera = GetEngine().FindComponent<CameraManager>("MainCameraContainer");
  MovePoint* cell = hero != nullptr ? CellOf(hero->heroPosition) : nullptr;
  if (camera == nullptr || cell == nullptr) return;
  camera->gameCameraPositionX = cell->cameraXPosition;
  camera->gameCameraPositionY = cell->cameraYPosition;
  camera->StartSequence(camera->CameraReset(cell->cameraXPosition, cell->cameraYPosition));
}

void GameLogic::DeactivateUndoButton() {
  if (hero != nullptr && hero->uiGameScene != nullptr) hero->uiGameScene->UndoButtonDeactivate();
}

void GameLogic::PressUndoButton() {
  UIGameScene* gameScene = hero != nullptr ? hero->uiGameScene : nullptr;
  auto* button = gameScene != nullptr
                     ? PanelBehaviour<UIGeneralButtonCorner>(gameScene->uiUndoButton)
                     : nullptr;
  if (button != nullptr) button->ButtonOnPressedAnimation();
}

// The four histories are shortened together so that their newest entries go on describing the same
// turn.
void GameLogic::PopHeroHistories() {
  if (hero == nullptr) return;
  PopNewest(hero->heroTrackedPositions);
  PopNewest(hero->heroTrackedEnergyPoints);
  PopNewest(hero->heroTrackedFacingDirections);
  PopNewest(hero->trackedStunPositions);
}

// Rebuilds the hero from the newest entry without removing it, so callers that take a turn back
// must call PopHeroHistories first. The check for an empty history protects the read of the last
// position in HeroRestoreFromHistory.
void GameLogic::HeroRestore() {
  if (hero == nullptr || hero->heroTrackedPositions.empty()) return;
  HeroRestoreFromHistory(*hero);
  Hero& h = *hero;
  highlightedPosition = nullptr;
  ResetCursorOnAllPositions();
  if (h.heroSpecialSkill != HeroSpecialSkillsList::none) h.HeroAnimation("Hero_Idle", "");
  // Needs the chosen skill to switch off its image, so it has to come before the skill is set to
  // none below.
  if (h.uiGameScene != nullptr)
    h.uiGameScene->UIUpdateSkillSelectedImageOff(h.heroSpecialSkill, true);
  h.heroSpecialSkill = HeroSpecialSkillsList::none;
  ResetCamera();
  if (h.uiGameScene != nullptr) {
    h.uiGameScene->UpdateStepCounter(static_cast<int32_t>(h.heroTrackedPositions.size()) - 1,
                                     Challenges::ChallengeTurnsInLevelVerifier(levelNumber));
    h.uiGameScene->UiUndoCoverAnimation();
    h.uiGameScene->UIActionsFeedbackStop();
  }
  if (audioManager != nullptr) audioManager->PlaySound("GameScene_Undo");
}

void GameLogic::HeroRestoreFromHistory(Hero& h) {
  h.heroPosition = h.heroTrackedPositions.back();
  SceneObject* character = h.heroCharacter != nullptr ? h.heroCharacter : &h.Owner();
  if (h.heroPosition != nullptr) character->SetWorldPosition(h.heroPosition->WorldPosition());
  if (!h.heroTrackedEnergyPoints.empty()) {
    h.heroSpecialSkillsEnergyPoints = h.heroTrackedEnergyPoints.back();
  }
  if (h.uiGameScene != nullptr) {
    h.uiGameScene->UIUpdateEnergyIndicatorImages(h.heroSpecialSkillsEnergyPoints);
  }
  if (!h.heroTrackedFacingDirections.empty()) {
    h.heroFacingDirection = h.heroTrackedFacingDirections.back();
  }
  if (auto* sprite = h.Owner().GetComponent<SpriteRenderer>()) {
    sprite->SetFlipX(h.heroFacingDirection == HeroFacingDirections::facingLeft);
  }
  // The revive animation is played only for a defeated hero; an ordinary undo changes position and
  // facing without it.
  if (!h.heroIsAlive) {
    h.heroIsAlive = true;
    h.HeroAnimation("Hero_Idle", "Undo");
  }
  // The spark follows the record in both directions: one placed since then is removed, and one
  // that was there before is shown again on its cell.
  h.stunPositionActive = h.trackedStunPositions.empty() ? nullptr : h.trackedStunPositions.back();
  if (h.stunPositionActive == nullptr) {
    h.StunSparkRemoveAnimation();
  } else {
    h.StunSparkActiveAnimation(h.stunPositionActive);
  }
}

// An item is given back only if its record says not collected while it is collected now. With
// removeNewest false the newest record is kept, so only what was picked up after that record is
// returned.
void GameLogic::ChestAndSourcesUndo(bool removeNewest) {
  if (auto* chest = GetEngine().FindComponent<TreasureChest>("TreasureChest")) {
    std::vector<bool>& history = chest->treasureChestTrackedIsCollected;
    if (removeNewest) PopNewest(history);
    if (!history.empty() && !history.back() && chest->treasureChestIsCollected) {
      chest->treasureChestIsCollected = false;
      chest->TreasureChestLostAnimation();
    }
  }
  for (SceneObject* object : energySourcesList) {
    auto* source = object != nullptr ? object->GetComponent<EnergySource>() : nullptr;
    if (source == nullptr) continue;
    std::vector<bool>& history = source->energySourceCollectedTrackingList;
    if (removeNewest) PopNewest(history);
    if (!history.empty() && !history.back() && source->energySourceCollected) {
      source->energySourceCollected = false;
      source->EnergySourceAnimationStart();
    }
  }
}

void GameLogic::EnemyTurnUndo(EnemyBase& enemy) {
  // Needs at least two entries, which GameUndo checks before calling; with fewer, the read on the
  // next line would have nothing to return.
  enemy.enemyTrackedPositions.pop_back();
  enemy.enemyPosition = enemy.enemyTrackedPositions.back();
  if (enemy.enemyPosition != nullptr) {
    enemy.Owner().SetWorldPosition(enemy.enemyPosition->WorldPosition());
  }
  PopNewest(enemy.enemyTrackedFacingDirections);
  if (!enemy.enemyTrackedFacingDirections.empty()) {
    enemy.enemyFacingDirection = enemy.enemyTrackedFacingDirections.back();
  }
  auto* sprite = enemy.Owner().GetComponent<SpriteRenderer>();
  // Facing up or down leaves the flip as it was, and an enemy with enemyProyectile set is not
  // flipped here at all.
  if (!enemy.enemyProyectile && sprite != nullptr) {
    if (enemy.enemyFacingDirection == EnemyFacingDirections::facingRight) sprite->SetFlipX(false);
    if (enemy.enemyFacingDirection == EnemyFacingDirections::facingLeft) sprite->SetFlipX(true);
  }
  // The order matters: the first call revives the enemy and shortens its life history, the second
  // sets the stun for living enemies only, and the third plays the animation they chose.
  EnemyAliveUndoVerifer(&enemy, true);
  EnemyStunStageUndoVerifier(&enemy, true);
  EnemyAnimationUndoverifier(&enemy);
}

// Computes the available cells from the restored hero and wakes the cell buttons, which
// ResetCursorOnAllPositions had put to sleep during the restore.
void GameLogic::HandTurnBackAfterUndo() {
  if (hero != nullptr) hero->HeroGetAvailablePositions();
  if (movePositions != nullptr) movePositions->UpdateMovePositionsButtonsActivation(true);
}

// Level results and leaving the level.

void GameLogic::SaveLevelData(bool treasureVerifier, bool challengeVerifier) {
  // Level 0 stores no result.
  if (levelNumber == 0) return;
  const int32_t turns =
      hero != nullptr ? static_cast<int32_t>(hero->heroTrackedPositions.size()) - 1 : 0;
  SaveData::SaveLevelResult(GetEngine().Store(), levelNumber, turns, treasureVerifier,
                            challengeVerifier);
}

// True only for a skill level not yet saved as finished, so replaying it later shows the ordinary
// goal animation.
bool GameLogic::SkillLearnedInLevelVerifier() {
  const platform::PersistentStore& store = GetEngine().Store();
  for (const int32_t skillLevel :
       {specialSkillLevel01, specialSkillLevel02, specialSkillLevel03, specialSkillLevel04}) {
    if (levelNumber == skillLevel &&
        store.GetInt(SaveData::LevelKey(SaveData::levelFinishedData, skillLevel)) == 0) {
      return true;
    }
  }
  return false;
}

bool GameLogic::MedalsSaveDataVerifierLevelFinished() {
  return SavedFlag(SaveData::levelFinishedData);
}

bool GameLogic::MedalsSaveDataVerifierTreasure() {
  return SavedFlag(SaveData::levelTreasureData);
}

bool GameLogic::MedalsSaveDataVerifierChallenge() {
  return SavedFlag(SaveData::levelChallengeData);
}

// Only a stored 1 counts as set; any other value reads as not achieved.
bool GameLogic::SavedFlag(std::string_view prefix) const {
  return GetEngine().Store().GetInt(SaveData::LevelKey(prefix, levelNumber)) == 1;
}

void GameLogic::TutorialShowFromMenu() {
  if (uiSceneTutorials != nullptr) uiSceneTutorials->TutorialStartSetUp(false);
}

void GameLogic::ReloadScene() {
  if (audioManager != nullptr) audioManager->StopAllSoundLoops();
  if (uiLoadingScreen != nullptr) {
    uiLoadingScreen->LoadSceneIndex(GetEngine().Scenes().ActiveBuildIndex());
  }
}

void GameLogic::MainMenuScene() {
  if (audioManager != nullptr) audioManager->StopAllSoundLoops();
  if (uiLoadingScreen != nullptr) uiLoadingScreen->LoadSceneName(std::string(kLevelSelectionScene));
}

void GameLogic::LoadNewScene() {
  if (audioManager != nullptr) audioManager->StopAllSoundLoops();
  // When a closing story is shown, this method stops here and loads no scene itself.
  if (uiSceneInerstitials != nullptr && uiSceneInerstitials->InterstitialVerifierEnd(levelNumber)) {
    return;
  }
  // The last level has no successor: if kLevelCount were 50, level 49 would still lead on, while
  // 50 would return to the level selection, as would level 0 or a level with nextLevelPlayable
  // off.
  if (!nextLevelPlayable || levelNumber < 1 || levelNumber >= SaveData::kLevelCount) {
    GetEngine().Log().Write("No level after level " + std::to_string(levelNumber) +
                            " to play; back to the level selection");
    return MainMenuScene();
  }
  if (uiLoadingScreen != nullptr) {
    // Depends on the level scenes following each other in the build order, since the next one is
    // found by adding one to the active index.
    uiLoadingScreen->LoadSceneIndex(GetEngine().Scenes().ActiveBuildIndex() + 1);
  }
}

void GameLogic::OnApplicationQuit() {
  SaveData::FileSystemUnmount(GetEngine().Store());
}

}  // namespace skarnwell
