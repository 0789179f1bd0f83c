/*
 * Drives the hero through a level: it resolves scene objects, offers reachable cells, turns
 * accepted input into moves and fights, and closes each turn. The game state held by GameLogic is
 * the gate: commands test it first, and a plain step leaves the hold state at once. A step then
 * runs from HeroMove through the enemy check and the slide to HeroPortalVerifier and HeroEndTurn.
 * HeroEndTurn records the turn in four parallel lists and hands control back to GameLogic.
 * heroPosition is the logical cell and changes before the visible character arrives.
 */
#include "hero/hero.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

#include "audio/audio_manager.h"
#include "board/energy_source.h"
#include "board/move_point.h"
#include "board/move_positions.h"
#include "board/portal.h"
#include "camera/camera_manager.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_moving_directions.h"
#include "enemies/enemy_static.h"
#include "input/controls_game_scene.h"
#include "level_ui/defeat_causes.h"
#include "level_ui/ui_game_scene.h"
#include "level_ui/ui_pause_and_game_over.h"
#include "level_ui/ui_skill_selection.h"
#include "menus/ui_game_canvas.h"
#include "menus/ui_general_button_corner.h"
#include "menus/ui_general_button_hex.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/event_system.h"
#include "platform/particle_emitter.h"
#include "platform/resources.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_button.h"
#include "rules/challenges.h"
#include "turn/game_logic.h"

namespace skarnwell {

namespace {

using platform::SceneObject;

// Ceiling applied when a defeated enemy gives energy: at 3 points, another gain is cut from 4 back
// to 3.
constexpr int32_t kMaxEnergyPoints = 3;
// Cursor children of a cell: the idle cursor, and the active cursor below it.
constexpr int32_t kIdleCursorChild = 1;
constexpr int32_t kActiveCursorChild = 0;

// The kept manager plays every sound of the run; a scene without one stays silent.
void PlaySound(std::string_view name) {
  if (AudioManager::instance != nullptr) AudioManager::instance->PlaySound(name);
}

void PlaySoundOnce(std::string_view name) {
  if (AudioManager::instance != nullptr) AudioManager::instance->PlaySoundOnce(name);
}

void StopSoundPlayingOnce(std::string_view name) {
  if (AudioManager::instance != nullptr) AudioManager::instance->StopSoundPlayingOnce(name);
}

// Accepts a null object, so a chain of lookups can pass its result straight in.
template <class T>
T* ComponentOfChild(const SceneObject* object, int32_t childIndex) {
  return object != nullptr
             ? platform::ComponentOf<T>(object->Child(static_cast<std::size_t>(childIndex)))
             : nullptr;
}

// Cells are told apart by name, so a cell and a placement on it compare equal.
bool SameCell(const SceneObject* a, const SceneObject* b) {
  // Two null cells do not count as the same, so a missing highlight never matches a side that is
  // not offered.
  return a != nullptr && b != nullptr && a->Name() == b->Name();
}

void SetAlpha(platform::SpriteRenderer* renderer, float alpha) {
  // The red, green and blue parts are kept, so a tint survives hiding and showing.
  if (renderer != nullptr) renderer->SetColor(renderer->GetColor().WithAlpha(alpha));
}

void SetFlip(platform::SpriteRenderer* renderer, bool flip) {
  if (renderer != nullptr) renderer->SetFlipX(flip);
}

// One of the four sides of a cell, as the cell names it and as the hero offers it.
struct Side {
  // Pointers to members let one loop read a cell's fields and fill the hero's matching fields. The
  // four entries of a row must name the same side, or a step would be offered in one direction and
  // stored under another.
  SceneObject* MovePoint::*neighbour;
  SceneObject* MovePoint::*connection;
  SceneObject* Hero::*offered;
  bool Hero::*available;
};

// Up, down, right, left: the order in which steps are offered.
constexpr std::array<Side, 4> kOfferOrder{{
    {&MovePoint::positionUp, &MovePoint::connectionUp, &Hero::positionUp, &Hero::moveUpAvailable},
    {&MovePoint::positionDown, &MovePoint::connectionDown, &Hero::positionDown,
     &Hero::moveDownAvailable},
    {&MovePoint::positionRight, &MovePoint::connectionRight, &Hero::positionRight,
     &Hero::moveRightAvailable},
    {&MovePoint::positionLeft, &MovePoint::connectionLeft, &Hero::positionLeft,
     &Hero::moveLeftAvailable},
}};

// Tests the whole hierarchy, so a cell under a switched-off parent counts as absent, just like a
// null one.
bool IsActive(const SceneObject* object) {
  return object != nullptr && object->ActiveInHierarchy();
}

UISkillSelection* SkillPanel(const UIGameCanvas* canvas) {
  return canvas != nullptr ? platform::ComponentOf<UISkillSelection>(canvas->UISkillSelection)
                           : nullptr;
}

UIPauseAndGameOver* PausePanel(const UIGameCanvas* canvas) {
  return canvas != nullptr ? platform::ComponentOf<UIPauseAndGameOver>(canvas->UIPauseAndGameOver)
                           : nullptr;
}

// The two states in which the hero waits for a target: a plain step, or the target of a chosen
// skill. Opening the skill panel, pausing and undoing are accepted in both.
bool IsHoldState(GameStates state) {
  return state == GameStates::OnHoldState || state == GameStates::OnHoldSpecialSkillsState;
}

// Menu commands such as reload and main menu are accepted in these two states. The game over
// states are not among them, so from there the pause panel has to be opened first.
bool IsMenuState(GameStates state) {
  return state == GameStates::OnGoalState || state == GameStates::OnPauseState;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation and level start.

void Hero::Awake() {
  // Comes first because the later lookups, here and in the animation methods, go through
  // heroCharacter.
  heroCharacter = &Owner();
  // Hidden until the level start shows it.
  if (auto* renderer = heroCharacter->GetComponent<platform::SpriteRenderer>()) {
    renderer->SetColor({1, 1, 1, 0});
  }
  animator = heroCharacter->GetComponent<platform::AnimationPlayer>();
  animationControls = animator != nullptr ? animator->AnimationSetInUse() : nullptr;
  // Child 0 carries the effects, with its own animator and renderer. It therefore has to be
  // flipped along with the body, which is why SetFlip calls come in pairs.
  effectsAnimator = ComponentOfChild<platform::AnimationPlayer>(heroCharacter, 0);
  effectsRenderer = ComponentOfChild<platform::SpriteRenderer>(heroCharacter, 0);

  platform::Engine& engine = GetEngine();
  movePositions = platform::ComponentOf<MovePositions>(engine.FindObject("MovingPositions"));
  // Turns the configured start position into its cell object. From here on heroPosition is the
  // cell the rules work with, and the character's own transform only follows it.
  if (movePositions != nullptr) heroPosition = movePositions->AssignMovePosition(startHeroPosition);

  gameLogicAccess = platform::ComponentOf<GameLogic>(engine.FindObject("GameLogic"));
  // The camera reads heroPosition, so the start cell is resolved first.
  cameraManager = platform::ComponentOf<CameraManager>(engine.FindObject("MainCameraContainer"));
  if (cameraManager != nullptr) cameraManager->CameraInitialPosition();
  if (gameLogicAccess != nullptr) gameLogicAccess->gameState = GameStates::OnStartState;

  heroParticlesDefeat = ComponentOfChild<platform::ParticleEmitter>(heroCharacter->Child(1), 0);
  uiGameCanvas = platform::ComponentOf<UIGameCanvas>(engine.FindObject("UIGameCanvas"));
  uiGameScene = platform::ComponentOf<UIGameScene>(engine.FindObject("UIGameScene"));
  if (uiGameScene != nullptr && gameLogicAccess != nullptr) {
    uiGameScene->EnemiesDefeatedCountSetUp(gameLogicAccess->enemiesDefeatedGoal);
    // The history is still empty: the display shows the -1 as 0.
    uiGameScene->UpdateStepCounter(
        static_cast<int32_t>(heroTrackedPositions.size()) - 1,
        Challenges::ChallengeTurnsInLevelVerifier(gameLogicAccess->levelNumber));
  }
}

// Runs the set-up and the tutorial check as two separate sequences, so neither waits for the other
// to finish.
void Hero::StartLevel() {
  StartSequence(HeroCharacterSetUp());
  if (gameLogicAccess != nullptr) StartSequence(gameLogicAccess->TutorialVerifier());
}

platform::Sequence Hero::HeroCharacterSetUp() {
  const bool flip = heroFacingDirection == HeroFacingDirections::facingLeft;
  SetFlip(heroCharacter->GetComponent<platform::SpriteRenderer>(), flip);
  SetFlip(effectsRenderer, flip);
  // Runs before the lists are filled, so their first entry records the energy and the stun cell as
  // this call leaves them.
  HeroSpecialSkillsInitialize();

  // Using assign discards older entries and leaves exactly one in each list. The four lists must
  // keep equal lengths, since one index stands for one moment across all of them.
  heroTrackedPositions.assign(1, heroPosition);
  heroTrackedFacingDirections.assign(1, heroFacingDirection);
  heroTrackedEnergyPoints.assign(1, heroSpecialSkillsEnergyPoints);
  trackedStunPositions.assign(1, stunPositionActive);

  co_await platform::WaitSeconds{0.2f};
  if (uiGameScene != nullptr && gameLogicAccess != nullptr) {
    uiGameScene->UIIntroAnimationStart(gameLogicAccess->levelNumber);
  }
  co_await platform::WaitSeconds{1.4f};

  if (auto* renderer = heroCharacter->GetComponent<platform::SpriteRenderer>()) {
    // Undoes the zero alpha set in Awake, right before the entrance animation, so the hero is not
    // seen standing idle during the intro.
    renderer->SetColor({1, 1, 1, 1});
  }
  PlaySound("Hero_Start");
  PlaySoundOnce("Hero_Start_Sword");
  HeroAnimation("Hero_Start", "LightningStart");
  if (gameLogicAccess != nullptr) {
    StartSequence(gameLogicAccess->SceneSpecialEffectWaterRipple(heroPosition, 0.2f));
  }
  if (cameraManager != nullptr) StartSequence(cameraManager->CameraShake(0.2f, false));
}

// ---------------------------------------------------------------------------------------------
// Offered cells.

void Hero::HeroGetAvailablePositions() {
  HeroResetPositionsVerifiers();
  currentAvailablePositions = platform::ComponentOf<MovePoint>(heroPosition);
  HeroGetAvailableDirections(currentAvailablePositions, 0);
  if (gameLogicAccess != nullptr) gameLogicAccess->gameState = GameStates::OnHoldState;
}

// Replaces the offered cells while the hero is already choosing, and leaves the game state alone.
// The id selects the pattern: 0 for plain steps, 1 for the four sides plus the corners, 2 for the
// four sides, 3 for the cells of living enemies. Another id clears the old offer and offers
// nothing.
void Hero::HeroUpdatePositions(int32_t specialSkillPositionsID) {
  HeroResetPositionsVerifiers();
  // The previous pattern may have lit cells that the new one does not contain, so the old cursors
  // go out before the new ones are drawn.
  if (gameLogicAccess != nullptr) gameLogicAccess->ResetCursorOnAllPositions();
  currentAvailablePositions = platform::ComponentOf<MovePoint>(heroPosition);
  switch (specialSkillPositionsID) {
    case 0:
    case 2:
      HeroGetAvailableDirections(currentAvailablePositions, specialSkillPositionsID);
      break;
    case 1:
      HeroGetAvailableDirections(currentAvailablePositions, 1);
      HeroGetAvailableSquareShapedPositions(currentAvailablePositions);
      break;
    case 3:
      HeroGetAvailableEnemyPositions();
      break;
    default:
      break;
  }
  if (movePositions != nullptr) movePositions->UpdateMovePositionsButtonsActivation(true);
}

// Forgets every offered cell. The fill methods write only the sides they find, so without this
// reset a side from the last cell would stay offered from the new one.
void Hero::HeroResetPositionsVerifiers() {
  moveUpAvailable = moveDownAvailable = moveRightAvailable = moveLeftAvailable = false;
  positionUp = positionDown = positionRight = positionLeft = nullptr;
  extraPositionUp = extraPositionDown = extraPositionRight = extraPositionLeft = nullptr;
  cornerPositionUpLeft = cornerPositionUpRight = nullptr;
  cornerPositionDownLeft = cornerPositionDownRight = nullptr;
}

// For id 0 a side needs both an active neighbour and an active connection to it. For a skill the
// connection is ignored, so a cell without a link can still be a target. In that case the
// available flags stay false, which keeps InputDefaultMoveActivate from treating a skill target as
// a plain step.
void Hero::HeroGetAvailableDirections(MovePoint* positions, int32_t specialSkillID) {
  if (positions == nullptr) return;
  for (const Side& side : kOfferOrder) {
    SceneObject* neighbour = positions->*side.neighbour;
    if (!IsActive(neighbour)) continue;
    if (specialSkillID != 0) {
      this->*side.offered = neighbour;
      HeroIdleCursorPointSkillDefault(neighbour);
    } else if (IsActive(positions->*side.connection)) {
      this->*side.available = true;
      this->*side.offered = neighbour;
      HeroIdleCursorPointDefault(neighbour);
    }
  }
}

// Adds the diagonal cells to the four sides, giving up to 4 + 4 = 8 targets around the hero.
// Corners have no connection test and no available flag.
void Hero::HeroGetAvailableSquareShapedPositions(MovePoint* positions) {
  if (positions == nullptr) return;
  const std::array<std::pair<SceneObject * MovePoint::*, SceneObject * Hero::*>, 4> corners{{
      {&MovePoint::cornerPositionUpLeft, &Hero::cornerPositionUpLeft},
      {&MovePoint::cornerPositionUpRight, &Hero::cornerPositionUpRight},
      {&MovePoint::cornerPositionDownLeft, &Hero::cornerPositionDownLeft},
      {&MovePoint::cornerPositionDownRight, &Hero::cornerPositionDownRight},
  }};
  for (const auto& [cellCorner, heroCorner] : corners) {
    SceneObject* corner = positions->*cellCorner;
    if (!IsActive(corner)) continue;
    this->*heroCorner = corner;
    HeroIdleCursorPointSkillDefault(corner);
  }
}

// Lights the cells of living enemies anywhere in the level. Unlike the other fill methods it
// stores nothing in the hero's side or corner fields, so code that needs the target cannot find it
// there.
void Hero::HeroGetAvailableEnemyPositions() {
  if (gameLogicAccess == nullptr) return;
  for (const GameLogic::EnemyInLevel& entry : gameLogicAccess->enemiesInLevel) {
    if (entry.enemyBase != nullptr && entry.enemyBase->enemyIsAlive) {
      HeroIdleCursorPointSkillDefault(entry.enemyBase->enemyPosition);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The move and the fight.

void Hero::HeroMove(platform::SceneObject* position, bool flashMoveSpecialSkillVerifier) {
  if (position == nullptr) return;
  lastPosition = heroCharacter;
  newPosition = position;
  // Must precede the enemy check, which looks for enemies at heroPosition. The character itself
  // still stands on the old cell, and the slide takes its starting point from there.
  heroPosition = position;
  currentAvailablePositions = platform::ComponentOf<MovePoint>(position);
  // The offer belonged to the cell being left, so its cursors are cleared before the slide begins.
  if (gameLogicAccess != nullptr) gameLogicAccess->ResetCursorOnAllPositions();

  if (cameraManager != nullptr && currentAvailablePositions != nullptr) {
    cameraManager->gameCameraPositionX = currentAvailablePositions->cameraXPosition;
    cameraManager->gameCameraPositionY = currentAvailablePositions->cameraYPosition;
    // Runs beside the hero's slide and is not awaited, so the turn's end does not depend on the
    // camera arriving.
    StartSequence(cameraManager->CameraMovement(cameraManager->gameCameraPositionX,
                                                cameraManager->gameCameraPositionY));
  }
  // The flash move and the portal fight and place the hero themselves.
  if (flashMoveSpecialSkillVerifier) return;

  const auto [heroDefeated, heroMoveAnimation] = HeroVSEnemiyVerification(false);
  StartSequence(HeroMoveToPointAnimation(heroCharacter, heroCharacter->WorldPosition(),
                                         position->WorldPosition(), 5, heroDefeated,
                                         heroMoveAnimation));
}

// Finds the first living enemy on the hero's cell and settles the fight. The pair it returns is
// whether the hero falls, and which animation the slide uses: 3 for walking into a facing enemy, 2
// for an attack. With no enemy there, the default outcome is returned. Coming through a portal,
// the hero wins even against an enemy that faces him.
Hero::FightOutcome Hero::HeroVSEnemiyVerification(bool portalVerifier) {
  if (gameLogicAccess == nullptr || heroPosition == nullptr) return {};
  const platform::Vector3 cell = heroPosition->WorldPosition();
  for (const GameLogic::EnemyInLevel& entry : gameLogicAccess->enemiesInLevel) {
    if (entry.enemyObject == nullptr || entry.enemyBase == nullptr) continue;
    if (!entry.enemyBase->enemyIsAlive) continue;
    if (!platform::IsSamePosition(entry.enemyObject->WorldPosition(), cell)) continue;

    Log().Write(entry.enemyObject->Name() + " in moving position");
    const bool facing = HeroIsFacingEnemy(entry.enemyObject, entry.enemyKind, portalVerifier);
    // Must be set before HeroAction, which refuses to defeat an enemy in another state. The facing
    // test comes earlier still, while the state is unchanged.
    gameLogicAccess->gameState = GameStates::OnActionState;
    if (facing && !portalVerifier) {
      if (uiGameScene != nullptr) {
        uiGameScene->UIDefeatCause(DefeatCauseOf(entry.enemyBase->enemyType));
      }
      HeroAction(true, entry.enemyObject);
      return {true, 3};
    }
    HeroAction(false, entry.enemyObject);
    // The search stops at the first match, so one move defeats at most one enemy here.
    return {false, 2};
  }
  return {};
}

// The kind decides which component answers: static enemies judge their facing themselves, the
// others through EnemyMovingDirections. If that component is missing the answer is no, and the
// hero wins the fight.
bool Hero::HeroIsFacingEnemy(platform::SceneObject* enemyObject, int32_t enemyType,
                             bool portalVerifier) {
  if (enemyType == GameLogic::kEnemyStatic) {
    auto* enemy = platform::ComponentOf<EnemyStatic>(enemyObject);
    return enemy != nullptr && enemy->EnemyFacingHeroVerification(portalVerifier);
  }
  auto* directions = platform::ComponentOf<EnemyMovingDirections>(enemyObject);
  return directions != nullptr && directions->EnemyFacingHeroVerification(portalVerifier);
}

void Hero::HeroAction(bool heroDefeated, platform::SceneObject* enemy) {
  // A losing fight changes nothing here. The defeat takes effect once the slide has finished,
  // through HeroEndTurn, so the hero is seen reaching the enemy first.
  if (heroDefeated) {
    Log().Write("Hero defeated");
    return;
  }
  if (enemy == nullptr) return;
  Log().Write(enemy->Name() + " defeated");
  if (gameLogicAccess == nullptr || gameLogicAccess->gameState != GameStates::OnActionState) return;
  if (auto* enemyBase = enemy->GetComponent<EnemyBase>()) HeroDefeatEnemy(*enemyBase);
}

// Takes the enemy out of play at once, while its defeat animation runs on by itself.
// gameLogicAccess is used without a test, so a caller must make sure it is set, as HeroAction
// does.
void Hero::HeroDefeatEnemy(EnemyBase& enemy) {
  if (auto* cell = platform::ComponentOf<MovePoint>(enemy.enemyPosition))
    cell->enemyAtPosition = nullptr;
  if (enemy.enemyEnergyPoint) {
    heroSpecialSkillsEnergyPoints = std::min(heroSpecialSkillsEnergyPoints + 1, kMaxEnergyPoints);
    if (uiGameScene != nullptr) {
      uiGameScene->UIUpdateEnergyIndicatorImages(heroSpecialSkillsEnergyPoints);
    }
  }
  // Ends the enemy's part in the rules: the fight check and the enemy target pattern both skip
  // entries that are not alive.
  enemy.enemyIsAlive = false;
  enemy.enemyIsStunnedStage = 0;
  gameLogicAccess->EnemyStunnedSoundVerifier(false);
  if (enemy.enemyIsStatic) {
    auto* enemyStatic = dynamic_cast<EnemyStatic*>(&enemy);
    // A fire wall spreads over tiles outside the enemy's own cell, so it has to be put out
    // separately from the enemy's animation.
    if (enemyStatic != nullptr && enemyStatic->enemyFireWall) enemyStatic->FireWallEndAnimation();
  }
  StartSequence(enemy.EnemyAnimationController("Defeated", "Defeated", "Enemy_Defeated", 1));
}

// Shows the outcome already decided by HeroMove, slides the character from a to b, then ends the
// turn. The end points are passed by value, so the start stays fixed while the object moves. Time
// grows by speed times the fixed step: at speed 5 and a step of 0.02 seconds that is 0.1 per step,
// about ten steps whatever the distance.
platform::Sequence Hero::HeroMoveToPointAnimation(platform::SceneObject* objectToMove,
                                                  platform::Vector3 a, platform::Vector3 b,
                                                  float speed, bool heroDefeated,
                                                  int32_t heroMoveAnimation) {
  if (heroMoveAnimation == 3) {
    // Holds the hero back briefly before he walks into the enemy that defeats him. In the attack
    // branch the order is reversed: the blow starts first and the slide follows 0.25 seconds
    // later.
    co_await platform::WaitSeconds{0.2f};
    HeroAnimation("Hero_Move_Side", "");
    PlaySound("Hero_Move");
  } else if (heroMoveAnimation == 2) {
    HeroAttackAnimation();
    co_await platform::WaitSeconds{0.25f};
  } else {
    HeroAnimation("Hero_Move_Side", "");
    PlaySound("Hero_Move");
  }
  // These entrance and bump sounds may still be playing when the player moves early, so they are
  // cut off here.
  StopSoundPlayingOnce("Hero_Start_Sword");
  StopSoundPlayingOnce("Hero_Start_Sword02");
  HeroFlipObjectVerifier();

  const float step = speed * GetTime().FixedDeltaTime();
  for (float t = 0; t <= 1;) {
    t += step;
    // The last step can carry t past 1, and the clamp keeps the hero from overshooting the cell.
    objectToMove->SetWorldPosition(platform::Vector3::Lerp(a, b, platform::Clamp01(t)));
    co_await platform::NextFixedStep{};
  }
  // Places the hero exactly on the target, because the portal check compares his world position
  // with that of the portals.
  objectToMove->SetWorldPosition(b);

  if (heroDefeated) {
    // The animation waits 0.2 seconds in its own sequence, while the turn ends immediately. The
    // portal check is skipped, so a defeated hero is not carried across.
    StartSequence(HeroDefeatedAnimations(0.2f));
    HeroEndTurn(true);
    co_return;
  }
  HeroPortalVerifier();
}

// Left and right share the side state and rely on the flip to tell them apart. The flag passed to
// the camera shake is true for a sideways blow and false for one up or down.
void Hero::HeroAttackAnimation() {
  std::string_view state = "Hero_Attack_Side";
  bool alongX = true;
  if (heroFacingDirection == HeroFacingDirections::facingUp) {
    state = "Hero_Attack_Top";
    alongX = false;
  } else if (heroFacingDirection == HeroFacingDirections::facingDown) {
    state = "Hero_Attack_Down";
    alongX = false;
  }
  HeroAnimation(state, "Slash");
  if (cameraManager != nullptr) StartSequence(cameraManager->CameraShake(0.27f, alongX));
  if (gameLogicAccess != nullptr) {
    StartSequence(gameLogicAccess->SceneSpecialEffectWaterRipple(heroPosition, 0.3f));
  }
  PlaySound("Hero_Attack");
}

void Hero::HeroPortalVerifier() {
  // The first active portal under the hero carries him across and ends the turn itself.
  SceneObject* portals = GetEngine().FindObject("Portals");
  // Falls back to the owner, so the check also works when heroCharacter has not been set.
  const SceneObject* character = heroCharacter != nullptr ? heroCharacter : &Owner();
  for (std::size_t i = 0; portals != nullptr && i < portals->ChildCount(); ++i) {
    SceneObject* child = portals->Child(i);
    auto* portal = child->GetComponent<Portal>();
    if (portal == nullptr || !child->ActiveInHierarchy()) continue;
    if (!platform::IsSamePosition(child->WorldPosition(), character->WorldPosition())) continue;
    portal->StartSequence(portal->PositionPortalUseVerifier());
    return;
  }
  HeroEndTurn(false);
}

// ---------------------------------------------------------------------------------------------
// End of turn.

void Hero::HeroEndTurn(bool heroDefeated) {
  HeroResetPositionsVerifiers();
  if (gameLogicAccess != nullptr) gameLogicAccess->UpdateEnemiesDefeatedVerifier();
  // Needs the skill that was in use, so it has to run before the skill is cleared on the following
  // line.
  if (uiGameScene != nullptr) uiGameScene->UIUpdateSkillSelectedImageOff(heroSpecialSkill, true);
  heroSpecialSkill = HeroSpecialSkillsList::none;
  // Without this the next highlight would treat the old cell as the one to restore and light its
  // idle cursor again, even if it is no longer offered.
  if (gameLogicAccess != nullptr) gameLogicAccess->highlightedPosition = nullptr;
  heroInBump = false;
  if (uiGameScene != nullptr) uiGameScene->UndoButtonActivate();

  // A defeat is undone from the entries already kept, so this turn leaves none.
  if (heroDefeated) {
    HeroDefeatedActions(GameStates::OnGameOverStateAlt);
    return;
  }
  if (gameLogicAccess != nullptr) {
    for (SceneObject* source : gameLogicAccess->energySourcesList) {
      if (auto* energySource = platform::ComponentOf<EnergySource>(source)) {
        // Comes before the turn is recorded, so energy gained here is part of this turn's entry
        // and not of the next one.
        energySource->EnergySourceCollectedVerifier();
      }
    }
  }

  HeroTrackTurn();

  if (gameLogicAccess == nullptr) return;
  // Exactly one of the two follows: the goal sequence, or the hand-over to the phases after the
  // hero's.
  if (HeroIsAtGoalPosition()) {
    StartSequence(gameLogicAccess->GoalState());
  } else {
    gameLogicAccess->HeroStateEnds();
  }
}

// Appends one entry to each of the four lists, keeping their lengths equal. They describe the
// state after the turn.
void Hero::HeroTrackTurn() {
  heroTrackedPositions.push_back(heroPosition);
  // Only left and right decide the flip, so an up or down turn keeps the last side facing.
  const bool vertical = heroFacingDirection == HeroFacingDirections::facingUp ||
                        heroFacingDirection == HeroFacingDirections::facingDown;
  // For example, a step right followed by a step up records right twice, so restoring the second
  // entry still gives a side that can be drawn.
  heroTrackedFacingDirections.push_back(vertical && !heroTrackedFacingDirections.empty()
                                            ? heroTrackedFacingDirections.back()
                                            : heroFacingDirection);
  heroTrackedEnergyPoints.push_back(heroSpecialSkillsEnergyPoints);
  trackedStunPositions.push_back(stunPositionActive);
}

// Standing on the goal cell is not enough: the pedestal must be activated too. Otherwise the
// player gets an alert, the answer is no, and the turn continues as usual. The alert makes this
// more than a query, so calling it again repeats the message.
bool Hero::HeroIsAtGoalPosition() {
  if (gameLogicAccess == nullptr || movePositions == nullptr) return false;
  SceneObject* goal = movePositions->AssignMovePosition(gameLogicAccess->goalPosition);
  if (!SameCell(heroPosition, goal) || !heroIsAlive) return false;
  if (gameLogicAccess->goalPedestalActivated) return true;
  if (uiGameScene != nullptr) uiGameScene->AlertMessageGoal();
  return false;
}

// ---------------------------------------------------------------------------------------------
// Animations and reactions.

void Hero::HeroFlipObjectVerifier() {
  if (heroFacingDirection != HeroFacingDirections::facingLeft &&
      heroFacingDirection != HeroFacingDirections::facingRight) {
    return;
  }
  const bool flip = heroFacingDirection == HeroFacingDirections::facingLeft;
  SetFlip(heroCharacter->GetComponent<platform::SpriteRenderer>(), flip);
  SetFlip(effectsRenderer, flip);
}

// Returns the clip's length in seconds for callers that want to wait for it, or 0 when there is no
// animation set or no clip of that name. An effect is named without its prefix: "Slash" plays
// "HeroSpecialEffects_Slash".
float Hero::HeroAnimation(std::string_view heroAnimationName,
                          std::string_view heroAnimationEffect) {
  if (animator != nullptr) animator->Play(heroAnimationName);
  if (!heroAnimationEffect.empty()) {
    EffectsAnimation(std::string("HeroSpecialEffects_") + std::string(heroAnimationEffect));
  }
  const platform::AnimationClip* clip =
      animationControls != nullptr ? animationControls->Find(heroAnimationName) : nullptr;
  return clip != nullptr ? clip->length : 0;
}

void Hero::EffectsAnimation(std::string_view EffectAnimationName) {
  if (effectsAnimator != nullptr) effectsAnimator->Play(EffectAnimationName);
}

platform::Sequence Hero::HeroBumpedActions() {
  // Set before the wait, so the bump is known from the start and not only once its animation
  // shows. HeroEndTurn clears it again.
  heroInBump = true;
  co_await platform::WaitSeconds{0.4f};
  HeroAnimation("Hero_Bump", "");
  PlaySoundOnce("Hero_Start_Sword02");
}

platform::Sequence Hero::HeroDefeatedAnimations(float delay) {
  // A wait always lasts a frame; a defeat without delay shows at once.
  if (delay > 0) co_await platform::WaitSeconds{delay};
  if (cameraManager != nullptr) StartSequence(cameraManager->CameraShake(0.2f, true));
  if (uiGameScene != nullptr) StartSequence(uiGameScene->UIActionsFeedback(0.2f, false));
  HeroAnimation("Hero_Defeated", "Defeated");
  PlaySound("Enemy_Defeated");
  if (heroParticlesDefeat != nullptr) heroParticlesDefeat->Play();
  if (gameLogicAccess != nullptr) {
    StartSequence(gameLogicAccess->SceneSpecialEffectWaterRipple(heroPosition, 0.2f));
  }
}

// The caller picks the game over state, and with it the kind of undo that InputUndo will start
// later.
void Hero::HeroDefeatedActions(GameStates gameOverState) {
  StunSparkRemoveAnimation();
  if (gameLogicAccess != nullptr) StartSequence(gameLogicAccess->GameOverState(gameOverState));
}

// ---------------------------------------------------------------------------------------------
// Cursors and highlighting.

void Hero::CursorAnimation(platform::SceneObject* movePoint, std::string_view animationName,
                           int32_t childIndex) {
  if (movePoint == nullptr) return;
  SceneObject* cursor = movePoint->Child(static_cast<std::size_t>(childIndex));
  if (cursor == nullptr) return;
  if (auto* player = cursor->GetComponent<platform::AnimationPlayer>()) {
    player->SetEnabled(true);
    player->Play(animationName);
  }
  SetAlpha(cursor->GetComponent<platform::SpriteRenderer>(), 1);
}

void Hero::CursorReset(platform::SceneObject* movePoint, int32_t childIndex) {
  if (movePoint == nullptr) return;
  SceneObject* cursor = movePoint->Child(static_cast<std::size_t>(childIndex));
  if (cursor == nullptr) return;
  // Stopped before the sprite is replaced, so a running cursor animation cannot draw its own
  // sprite over the blank one.
  if (auto* player = cursor->GetComponent<platform::AnimationPlayer>()) player->SetEnabled(false);
  if (auto* renderer = cursor->GetComponent<platform::SpriteRenderer>()) {
    renderer->SetSprite(GetEngine().GetResources().LoadSprite("None"));
    SetAlpha(renderer, 0);
  }
}

void Hero::CursorDefaultAlpha(platform::SceneObject* movePoint, float alphaValue) {
  SetAlpha(ComponentOfChild<platform::SpriteRenderer>(movePoint, kIdleCursorChild), alphaValue);
}

// Lights a cell as a plain step. The goal cell gets its own look, and the comparison is by name
// through SameCell.
void Hero::HeroIdleCursorPointDefault(platform::SceneObject* movePoint) {
  const bool goal =
      gameLogicAccess != nullptr && movePositions != nullptr &&
      SameCell(movePoint, movePositions->AssignMovePosition(gameLogicAccess->goalPosition));
  CursorAnimation(movePoint, goal ? "CursorDefaultGoal" : "CursorDefault", kIdleCursorChild);
}

void Hero::HeroIdleCursorPointSkillDefault(platform::SceneObject* movePoint) {
  const bool goal =
      gameLogicAccess != nullptr && movePositions != nullptr &&
      SameCell(movePoint, movePositions->AssignMovePosition(gameLogicAccess->goalPosition));
  CursorAnimation(movePoint, goal ? "CursorGoalSkill" : "CursorSkill", kIdleCursorChild);
}

// Moves the highlight to another cell. Each cell shows one of two cursors: the active one when
// highlighted, the idle one otherwise. So the old cell swaps back before the new one swaps over.
// Highlighting the same cell again skips the restore, which would otherwise be undone at once.
void Hero::HighlightPosition(platform::SceneObject* newHighlightedPosition) {
  if (gameLogicAccess == nullptr || newHighlightedPosition == nullptr) return;
  SceneObject* old = gameLogicAccess->highlightedPosition;
  if (old != nullptr && !SameCell(old, newHighlightedPosition)) {
    // Reaches down two levels: child 1 of the cell is the idle cursor, and child 0 of that is the
    // active one.
    CursorReset(old->Child(kIdleCursorChild), kActiveCursorChild);
    CursorDefaultAlpha(old, 1);
  }
  gameLogicAccess->highlightedPosition = newHighlightedPosition;
  const bool goal = movePositions != nullptr &&
                    SameCell(newHighlightedPosition,
                             movePositions->AssignMovePosition(gameLogicAccess->goalPosition));
  CursorAnimation(newHighlightedPosition->Child(kIdleCursorChild),
                  goal ? "CursorDefaultGoalActive" : "CursorDefaultActive", kActiveCursorChild);
  // Hides the idle cursor's own sprite by its alpha. Switching the object off instead would take
  // the active cursor below it along.
  CursorDefaultAlpha(newHighlightedPosition, 0);
  PlaySound("UI_MainButton_Highlithed");
}

// The same exchange of cursors as for a plain step, in the skill's look. It also sets the pending
// cost.
void Hero::HighlightSpecialSkillPosition(platform::SceneObject* newHighlightedPosition) {
  if (gameLogicAccess == nullptr || newHighlightedPosition == nullptr) return;
  SceneObject* old = gameLogicAccess->highlightedPosition;
  if (old != nullptr && !SameCell(old, newHighlightedPosition)) {
    CursorReset(old->Child(kIdleCursorChild), kActiveCursorChild);
    CursorDefaultAlpha(old, 1);
  }
  // Reads heroSpecialSkill, so the skill must have been chosen before its targets can be
  // highlighted.
  SpecialSkillCostIndicatorVerifier();
  gameLogicAccess->highlightedPosition = newHighlightedPosition;
  const bool goal = movePositions != nullptr &&
                    SameCell(newHighlightedPosition,
                             movePositions->AssignMovePosition(gameLogicAccess->goalPosition));
  CursorAnimation(newHighlightedPosition->Child(kIdleCursorChild),
                  goal ? "CursorGoalSkillActive" : "CursorSkillActive", kActiveCursorChild);
  CursorDefaultAlpha(newHighlightedPosition, 0);
  PlaySound("UI_MainButton_Highlithed");
}

// The pointer events carry no rules of their own. They pass to the ControlsGameScene on
// GameLogic's object, and are dropped when either is absent.
void Hero::HighlightPositionOnPointerEnterEvent(platform::SceneObject* pointerObject) {
  if (gameLogicAccess == nullptr) return;
  if (auto* controls = gameLogicAccess->Owner().GetComponent<ControlsGameScene>()) {
    controls->CheckForPointerEnterInput(pointerObject);
  }
}

void Hero::HighlightResetOnPointerExitEvent() {
  if (gameLogicAccess == nullptr) return;
  if (auto* controls = gameLogicAccess->Owner().GetComponent<ControlsGameScene>()) {
    controls->CheckForPointerExitInput();
  }
}

void Hero::HighlightActiveOnClickEvent(platform::SceneObject* pointerObject) {
  if (gameLogicAccess == nullptr) return;
  if (auto* controls = gameLogicAccess->Owner().GetComponent<ControlsGameScene>()) {
    controls->CheckForPointerClickInput(pointerObject);
  }
}

// ---------------------------------------------------------------------------------------------
// Skill cost.

void Hero::SpecialSkillCostIndicatorVerifier() {
  switch (heroSpecialSkill) {
    case HeroSpecialSkillsList::stationary:
      SpecialSkillCostIndicatorUpdate(skill01EnergyPointsCost);
      break;
    case HeroSpecialSkillsList::flashMove:
      SpecialSkillCostIndicatorUpdate(skill02EnergyPointsCost);
      break;
    case HeroSpecialSkillsList::stunSpark:
      SpecialSkillCostIndicatorUpdate(skill03EnergyPointsCost);
      break;
    case HeroSpecialSkillsList::lightningStrike:
      SpecialSkillCostIndicatorUpdate(skill04EnergyPointsCost);
      break;
    default:
      break;
  }
}

// Stores the cost as pending and takes nothing yet. The energy changes in
// HeroSubstractSpecialSkillPoints, which also sets the pending cost back to 0.
void Hero::SpecialSkillCostIndicatorUpdate(int32_t specialPointsCost) {
  heroSpecialSkillPointsCost = specialPointsCost;
  Log().Write("Special Skill Cost: -" + std::to_string(specialPointsCost));
}

void Hero::HeroSubstractSpecialSkillPoints(int32_t specialSkillPointsCost) {
  heroSpecialSkillsEnergyPoints =
      std::max(heroSpecialSkillsEnergyPoints - specialSkillPointsCost, 0);
  heroSpecialSkillPointsCost = 0;
  if (uiGameScene != nullptr)
    uiGameScene->UIUpdateEnergyIndicatorImages(heroSpecialSkillsEnergyPoints);
}

// Starts the sequence of the chosen skill. With no skill chosen it only writes to the log. The
// state and energy tests belong to InputSpecialSkillActivate, so a direct call bypasses them.
void Hero::HeroSpecialSkillVerifier() {
  Log().Write(std::string("Hero used special skill: ") + std::string(Name(heroSpecialSkill)));
  switch (heroSpecialSkill) {
    case HeroSpecialSkillsList::stationary:
      StartSequence(HeroSpecialSkillStationary());
      break;
    case HeroSpecialSkillsList::flashMove:
      StartSequence(HeroSpecialSkillFlashMove());
      break;
    case HeroSpecialSkillsList::stunSpark:
      StartSequence(HeroSpecialSkillStunSpark());
      break;
    case HeroSpecialSkillsList::lightningStrike:
      StartSequence(HeroSpecialSkillLightningStrike());
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// Commands.

void Hero::InputMoveDefault(HeroFacingDirections heroFaceingDir, platform::SceneObject* position) {
  if (gameLogicAccess == nullptr || gameLogicAccess->gameState != GameStates::OnHoldState) return;
  // Closes the gate before the move starts, so a second press during the slide is refused. The
  // facing is set before HeroMove because the attack animation is chosen from it.
  gameLogicAccess->gameState = GameStates::OnHeroState;
  heroFacingDirection = heroFaceingDir;
  HeroMove(position, false);
}

// Confirms the highlighted cell as a plain step. It matches the highlight against the four offered
// sides to find the facing, and does nothing when none of them fits.
void Hero::InputDefaultMoveActivate() {
  if (gameLogicAccess == nullptr) return;
  const std::array<std::tuple<bool, SceneObject*, HeroFacingDirections>, 4> steps{{
      {moveUpAvailable, positionUp, HeroFacingDirections::facingUp},
      {moveDownAvailable, positionDown, HeroFacingDirections::facingDown},
      {moveLeftAvailable, positionLeft, HeroFacingDirections::facingLeft},
      {moveRightAvailable, positionRight, HeroFacingDirections::facingRight},
  }};
  // The first step leaves OnHoldState, so the later ones are refused.
  for (const auto& [available, position, facing] : steps) {
    if (available && SameCell(gameLogicAccess->highlightedPosition, position)) {
      InputMoveDefault(facing, position);
    }
  }
}

void Hero::InputSpecialSkillUIActivate() {
  if (gameLogicAccess == nullptr || !IsHoldState(gameLogicAccess->gameState)) return;
  if (uiGameScene != nullptr) uiGameScene->UISkillSelectionButtonOnPressedAnimation();
  // Any energy above 0 opens the panel, whatever the individual skills cost. The button's pressed
  // look has already played, so the player gets a reaction even when refused.
  if (heroSpecialSkillsEnergyPoints <= 0) {
    Log().Write("NOT ENOUGH ENERGY POINTS");
    if (uiGameScene != nullptr) uiGameScene->AlertMessageNotEnoughEnergy();
    return;
  }
  // From here plain steps and undo are refused, while the skill buttons and the panel's cancel are
  // accepted.
  gameLogicAccess->gameState = GameStates::OnHoldSpecialSkillUIState;
  if (uiGameCanvas != nullptr && uiGameCanvas->UISkillSelection != nullptr) {
    uiGameCanvas->UISkillSelection->SetActive(true);
  }
  if (UISkillSelection* panel = SkillPanel(uiGameCanvas)) {
    // The skills learned are read at level start, after the panel was built.
    panel->SetUpSkillSelectionUIButtons(gameLogicAccess->availableSkills);
    panel->UpdateSkillSelectionUIButtons();
    panel->UISkillSelectionAnimationStart();
    panel->DisableButtonsSelection();
  }
}

// Closes the panel and returns to the hold state that fits: with a skill chosen the hero waits for
// its target, without one he waits for a step. It therefore serves both as cancel and as the last
// part of choosing a skill.
void Hero::InputSpecialSkillUIDeactivate() {
  if (gameLogicAccess == nullptr ||
      gameLogicAccess->gameState != GameStates::OnHoldSpecialSkillUIState) {
    return;
  }
  if (uiGameCanvas != nullptr && uiGameCanvas->UISkillSelection != nullptr) {
    uiGameCanvas->UISkillSelection->SetActive(false);
  }
  // Drops the selection, so no button of the closed panel keeps the navigation focus.
  GetEngine().Events().SetSelectedObject(nullptr);
  gameLogicAccess->gameState = heroSpecialSkill != HeroSpecialSkillsList::none
                                   ? GameStates::OnHoldSpecialSkillsState
                                   : GameStates::OnHoldState;
  // A tap on cancel while the panel was open was refused yet played the click look, which leaves
  // the button unpressable: back to the chosen skill, the button is live again.
  if (heroSpecialSkill != HeroSpecialSkillsList::none && uiGameScene != nullptr) {
    auto* button = platform::ComponentOf<platform::Button>(uiGameScene->uiCancelSkillButton);
    auto* cancel = platform::ComponentOf<UIGeneralButtonHex>(uiGameScene->uiCancelSkillButton);
    if (button != nullptr && cancel != nullptr && !button->Interactable()) {
      cancel->ButtonStartSetUp();
    }
  }
}

namespace {

// A skill button counts only while the panel is open and the button can be pressed.
bool SkillButtonAccepts(const GameLogic* gameLogic, const UIGameCanvas* canvas,
                        SceneObject* UISkillSelection::*button) {
  if (gameLogic == nullptr || gameLogic->gameState != GameStates::OnHoldSpecialSkillUIState) {
    return false;
  }
  // The button is given as a pointer to member because the panel has to be found first. A missing
  // panel then refuses the press and never reaches the button.
  UISkillSelection* panel = SkillPanel(canvas);
  return panel != nullptr && panel->UISkillSelectionButtonStateVerifier(panel->*button);
}

}  // namespace

void Hero::InputSpecialSkill01Selected() {
  if (SkillButtonAccepts(gameLogicAccess, uiGameCanvas, &UISkillSelection::UISSButton01)) {
    InputSpecialSkillSelected(1, HeroSpecialSkillsList::stationary);
  }
}

void Hero::InputSpecialSkill02Selected() {
  if (SkillButtonAccepts(gameLogicAccess, uiGameCanvas, &UISkillSelection::UISSButton02)) {
    InputSpecialSkillSelected(2, HeroSpecialSkillsList::flashMove);
  }
}

void Hero::InputSpecialSkill03Selected() {
  if (SkillButtonAccepts(gameLogicAccess, uiGameCanvas, &UISkillSelection::UISSButton03)) {
    InputSpecialSkillSelected(3, HeroSpecialSkillsList::stunSpark);
  }
}

void Hero::InputSpecialSkill04Selected() {
  if (SkillButtonAccepts(gameLogicAccess, uiGameCanvas, &UISkillSelection::UISSButton04)) {
    // Uses pattern 3 like the stun spark, since both skills offer the cells of living enemies. The
    // pattern id is not the number of the skill.
    InputSpecialSkillSelected(3, HeroSpecialSkillsList::lightningStrike);
  }
}

// Swaps the plain offer for the skill's targets, then closes the panel. The state must still be
// the panel state when this runs, because the closing call returns early in another one and the
// panel would stay open.
void Hero::InputSpecialSkillSelected(int32_t specialSkillPositionsID,
                                     HeroSpecialSkillsList heroSpecialSkillSelected) {
  if (gameLogicAccess == nullptr) return;
  gameLogicAccess->highlightedPosition = nullptr;
  HeroUpdatePositions(specialSkillPositionsID);
  // Has to be set before the panel closes: the closing call reads it to choose between the skill
  // hold state and the plain one.
  heroSpecialSkill = heroSpecialSkillSelected;
  if (uiGameScene != nullptr) {
    uiGameScene->UIUpdateSkillSelectedImage(heroSpecialSkillSelected);
    if (auto* cancel =
            platform::ComponentOf<UIGeneralButtonHex>(uiGameScene->uiCancelSkillButton)) {
      cancel->ButtonStartSetUp();
    }
  }
  HeroAnimation("Hero_IdleSpecialSkill", "IdleSpecialSkillStart");
  InputSpecialSkillUIDeactivate();
}

// Tests for at least some energy, and not for the cost of the chosen skill.
void Hero::InputSpecialSkillActivate() {
  if (gameLogicAccess == nullptr ||
      gameLogicAccess->gameState != GameStates::OnHoldSpecialSkillsState ||
      heroSpecialSkillsEnergyPoints <= 0) {
    return;
  }
  HeroSpecialSkillVerifier();
}

// Drops the chosen skill and offers the plain steps again, without taking energy. With true it
// also plays the closing animation, the sound and the button's click look; with false the return
// is silent, for callers that show something of their own.
void Hero::InputCancelSpecialSkill(bool cancelButtonVerifier) {
  if (gameLogicAccess == nullptr) return;
  const GameStates state = gameLogicAccess->gameState;
  if (state != GameStates::OnActionState && state != GameStates::OnHoldSpecialSkillsState) return;
  Log().Write("Special Skill cancelled");
  gameLogicAccess->gameState = GameStates::OnHoldState;
  // The highlight belonged to the skill's targets, and the plain offer may not include that cell.
  gameLogicAccess->highlightedPosition = nullptr;
  HeroUpdatePositions(0);
  if (cancelButtonVerifier) {
    HeroAnimation("Hero_IdleSpecialSkillEnd", "IdleSpecialSkillEnd");
    PlaySound("Hero_SpecialSkill_Cancel");
    if (uiGameScene != nullptr) {
      if (auto* cancel =
              platform::ComponentOf<UIGeneralButtonHex>(uiGameScene->uiCancelSkillButton)) {
        cancel->ButtonOnClickAnimation();
      }
    }
  }
  // The skill is passed on to the display before it is cleared, so this line and the next must
  // keep their order.
  if (uiGameScene != nullptr) uiGameScene->UIUpdateSkillSelectedImageOff(heroSpecialSkill, false);
  heroSpecialSkill = HeroSpecialSkillsList::none;
}

// One cancel input for two situations: it drops the skill while a target is being chosen, or
// closes the panel while that is open. Backing out of a panel opened over a chosen skill keeps the
// skill, so a second cancel is needed to drop it.
void Hero::InputCancel() {
  if (gameLogicAccess == nullptr) return;
  if (gameLogicAccess->gameState == GameStates::OnHoldSpecialSkillsState) {
    InputCancelSpecialSkill(true);
  } else if (gameLogicAccess->gameState == GameStates::OnHoldSpecialSkillUIState) {
    InputSpecialSkillUIDeactivate();
  }
}

// Gives the navigation keys a starting point when no button has the focus. Directions 1 to 4 map
// to entries 0 to 3, so 2 selects the second button. Another value selects nothing, but the cursor
// is still repositioned.
void Hero::InputReselectFromNavigationSpecialSkillUI(int32_t direction) {
  if (gameLogicAccess == nullptr ||
      gameLogicAccess->gameState != GameStates::OnHoldSpecialSkillUIState) {
    return;
  }
  UISkillSelection* panel = SkillPanel(uiGameCanvas);
  if (panel == nullptr) return;
  const std::array<SceneObject*, 4> buttons{panel->UISSButton01, panel->UISSButton02,
                                            panel->UISSButton03, panel->UISSButton04};
  if (GetEngine().Events().SelectedObject() == nullptr && direction >= 1 && direction <= 4) {
    panel->ReselectSkillSelectionButton(buttons[static_cast<std::size_t>(direction - 1)]);
  }
  panel->RepositionSkillSelectionCursor();
}

// Toggles the pause panel. It opens from a hold state or a game over state and closes from the
// pause state, so a pause cannot begin in the middle of a move.
void Hero::InputPause() {
  if (gameLogicAccess == nullptr) return;
  const GameStates state = gameLogicAccess->gameState;
  if (IsHoldState(state) || IsGameOverState(state)) {
    if (uiGameScene != nullptr) {
      if (auto* pause = platform::ComponentOf<UIGeneralButtonCorner>(uiGameScene->uiPauseButton)) {
        pause->ButtonOnPressedAnimation();
      }
    }
    InputPauseUIActivate();
  } else if (state == GameStates::OnPauseState) {
    InputPauseUIDeactivate();
  }
}

void Hero::InputPauseUIActivate() {
  if (UIPauseAndGameOver* panel = PausePanel(uiGameCanvas)) panel->PauseUIActivate();
}

void Hero::InputPauseUIDeactivate() {
  UIPauseAndGameOver* panel = PausePanel(uiGameCanvas);
  if (panel == nullptr || gameLogicAccess == nullptr) return;
  panel->PauseAndGameOverUIDeactivate();
  PlaySound("UI_MainButton_Selected");
  // If the panel was opened from a game over, that state comes back, so the undo that belongs to
  // it is still available. Otherwise the chosen skill decides between the two hold states.
  if (IsGameOverState(panel->pauseOnGameOverState)) {
    gameLogicAccess->gameState = panel->pauseOnGameOverState;
  } else {
    gameLogicAccess->gameState = heroSpecialSkill != HeroSpecialSkillsList::none
                                     ? GameStates::OnHoldSpecialSkillsState
                                     : GameStates::OnHoldState;
  }
  // Cleared after use, or the next ordinary pause would end in the old game over state.
  panel->pauseOnGameOverState = GameStates::None;
}

// Restores the focus when nothing is selected, so keys or a controller can go on through the menu.
// The goal panel starts at the play next button, the pause panel at return.
void Hero::InputReselectFromNavigationPauseAndGameOverUI() {
  if (gameLogicAccess == nullptr || !IsMenuState(gameLogicAccess->gameState)) return;
  platform::EventSystem& events = GetEngine().Events();
  UIPauseAndGameOver* panel = PausePanel(uiGameCanvas);
  if (panel == nullptr || events.SelectedObject() != nullptr) return;
  panel->DeselectAllMenuButtons();
  events.SetSelectedObject(gameLogicAccess->gameState == GameStates::OnGoalState
                               ? panel->buttonPlayNext
                               : panel->buttonReturn);
}

void Hero::InputReloadScene() {
  if (gameLogicAccess == nullptr || !IsMenuState(gameLogicAccess->gameState)) return;
  gameLogicAccess->ReloadScene();
  PlaySound("UI_MainButton_Selected");
}

void Hero::InputMainMenuScene() {
  if (gameLogicAccess == nullptr || !IsMenuState(gameLogicAccess->gameState)) return;
  gameLogicAccess->MainMenuScene();
  PlaySound("UI_MainButton_Selected");
}

void Hero::InputShowTutorialUI() {
  if (gameLogicAccess == nullptr || !IsMenuState(gameLogicAccess->gameState)) return;
  gameLogicAccess->TutorialShowFromMenu();
  PlaySound("UI_MainButton_Selected");
}

void Hero::InputPlayNextScene() {
  // Stricter than the other menu commands: moving on requires the goal to be reached, and a pause
  // is not enough.
  if (gameLogicAccess == nullptr || gameLogicAccess->gameState != GameStates::OnGoalState) return;
  gameLogicAccess->LoadNewScene();
  PlaySound("UI_MainButton_Selected");
}

// Chooses the undo by the current state. The hold states and OnGameOverState take the ordinary
// one. OnGameOverStateAlt, which HeroEndTurn sets when the hero falls in his own move and no entry
// was added for the turn, takes GameOverUndo with false, and OnGameOverStateAlt2 takes it with
// true.
void Hero::InputUndo() {
  Log().Write("Undo button pressed");
  if (gameLogicAccess == nullptr || !gameLogicAccess->undoEnabledVerifier) return;
  // Each test reads the state again: a started undo has already left it (OnUndoState).
  GameLogic& logic = *gameLogicAccess;
  if (IsHoldState(logic.gameState) || logic.gameState == GameStates::OnGameOverState) {
    StartSequence(logic.GameUndo());
  }
  if (logic.gameState == GameStates::OnGameOverStateAlt) StartSequence(logic.GameOverUndo(false));
  if (logic.gameState == GameStates::OnGameOverStateAlt2) StartSequence(logic.GameOverUndo(true));
}

}  // namespace skarnwell
