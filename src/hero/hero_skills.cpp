/*
 * Runs the hero's four special skills as sequences and moves the cursor that aims them. A
 * directional input is routed by the chosen skill to a search over offered cells or living
 * enemies, and the cell found is given to the hero to highlight; the skill sequence later takes
 * that highlighted cell as its target. A shared cast start pays the energy and drops the choice,
 * so each sequence reads its target, and makes any refusal, before it. Two skills finish the
 * hero's turn, while the other two normally hand it back so the player can still step.
 */
#include "hero/hero_skills.h"

#include <array>
#include <cmath>

#include "audio/audio_manager.h"
#include "board/move_point.h"
#include "camera/camera_manager.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_static.h"
#include "hero/hero.h"
#include "level_ui/ui_game_scene.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/sprite_renderer.h"
#include "turn/game_logic.h"
#include "turn/game_states.h"

namespace skarnwell {

namespace {

// Looks the spark up by name on each call; null when the object or its renderer is absent, and
// then placing the spark does nothing.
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

// An enemy is on the target when its point is the target cell's point.
bool OnCell(const GameLogic::EnemyInLevel& entry, const platform::SceneObject* target) {
  return target != nullptr && entry.enemyObject != nullptr &&
         platform::IsSamePosition(entry.enemyObject->WorldPosition(), target->WorldPosition());
}

// Null matches nothing, not even another null, so an unoffered cell can never pass for the
// highlighted one. Cells are told apart by name here, which needs distinct names on the board.
bool SameName(const platform::SceneObject* a, const platform::SceneObject* b) {
  return a != nullptr && b != nullptr && a->Name() == b->Name();
}

void SkillSound(std::string_view name) {
  if (AudioManager::instance != nullptr) AudioManager::instance->PlaySound(name);
}

void SceneFlashes(Hero& hero) {
  if (hero.uiGameScene != nullptr)
    hero.uiGameScene->uiSceneEffectsAnimation("SceneSpecialEffects_Flashes");
}

}  // namespace

// Caches the hero component found by object name. If none is found the pointer stays null and
// SelfHero falls back to this object.
void HeroSpecialSkills::HeroSpecialSkillsInitialize() {
  platform::SceneObject* object = GetEngine().FindObject("Hero");
  hero = object != nullptr ? object->GetComponent<Hero>() : nullptr;
}

// Clears the aiming state and pays for the skill. The cost was recorded when the target was
// highlighted, so a target has to be highlighted before a cast.
void HeroSpecialSkills::HeroPreSpecialSkillUpdates() {
  Hero& self = *SelfHero();
  self.HeroResetPositionsVerifiers();
  if (self.gameLogicAccess != nullptr) self.gameLogicAccess->ResetCursorOnAllPositions();
  self.HeroSubstractSpecialSkillPoints(self.heroSpecialSkillPointsCost);
  if (self.uiGameScene != nullptr) {
    self.uiGameScene->UIUpdateSkillSelectedImageOff(self.heroSpecialSkill, true);
  }
  // Last, because the HUD call above still needs to know which skill was chosen.
  self.heroSpecialSkill = HeroSpecialSkillsList::none;
}

// Common opening of every cast; returns the length of the hero's clip in seconds so the caller can
// wait for it. gameLogicAccess is used unchecked here, so callers test it first.
float HeroSpecialSkills::SkillCastStart(std::string_view animation, std::string_view effect,
                                        std::string_view sound) {
  Hero& self = *SelfHero();
  HeroPreSpecialSkillUpdates();
  // Commands look at the game state, so it changes before the animation starts and before the
  // caller's first wait lets other input through.
  self.gameLogicAccess->gameState = GameStates::OnHeroState;
  const float length = self.HeroAnimation(animation, effect);
  SkillSound(sound);
  SceneFlashes(self);
  return length;
}

// Picks one living, unstunned enemy on the target and sets enemyStationed on all the others, then
// ends the turn. The search comes before the cast start, so a refused target costs no energy.
platform::Sequence HeroSpecialSkills::HeroSpecialSkillStationary() {
  Hero& self = *SelfHero();
  GameLogic* logic = self.gameLogicAccess;
  if (logic == nullptr) co_return;
  platform::SceneObject* target = logic->highlightedPosition;
  EnemyBase* held = nullptr;
  // The first living enemy on the target decides: it is either held or the reason for a refusal.
  // An enemy that is both stunned and unable to station gets the cannot-move message, as that test
  // comes first.
  for (const GameLogic::EnemyInLevel& entry : logic->enemiesInLevel) {
    EnemyBase* enemy = entry.enemyBase;
    if (enemy == nullptr || !enemy->enemyIsAlive || !OnCell(entry, target)) continue;
    if (enemy->enemyIsStunnedStage == 0 && enemy->enemyCanStation) {
      held = enemy;
      break;
    }
    // Refused: nothing taken, the skill stays chosen so the player may aim again.
    if (!enemy->enemyCanStation) {
      Log().Write("ENEMY CANNOT MOVE");
      if (self.uiGameScene != nullptr) self.uiGameScene->AlertMessageEnemyCantStation();
    } else {
      Log().Write("ENEMY IS STUNNED");
      if (self.uiGameScene != nullptr) self.uiGameScene->AlertMessageEnemyIsStunned();
    }
    co_return;
  }
  if (held == nullptr) {
    // A level without enemies ends the sequence silently; the alert needs at least one entry in
    // the list.
    if (!logic->enemiesInLevel.empty()) {
      Log().Write("NO ENEMY AT POSITION");
      if (self.uiGameScene != nullptr) self.uiGameScene->AlertMessageNoEnemyAtPosition();
    }
    co_return;
  }

  const float d =
      SkillCastStart("Hero_SpecialSkill01", "IdleSpecialSkillEnd", "Hero_SpecialSkill01");
  held->StartSequence(held->EnemyAnimationController("", "Skill01", "", 0));
  SkillSound("Enemy_SpecialEffects_Skill01");
  co_await platform::WaitSeconds{d};

  // The hero stays: no energy source is collected and no step is taken.
  self.lastPosition = self.heroCharacter;
  self.newPosition = self.heroCharacter;
  Log().Write(held->Owner().Name() + " won't be Stationed");
  // The chosen enemy is the exception, not the one marked. Defeated enemies in the list get the
  // flag too.
  for (const GameLogic::EnemyInLevel& entry : logic->enemiesInLevel) {
    if (entry.enemyBase != nullptr && entry.enemyBase != held)
      entry.enemyBase->enemyStationed = true;
  }
  co_await platform::WaitSeconds{0.25f};
  self.HeroEndTurn(false);
}

// Moves the hero to the target at once instead of walking, then plays the fight found there. The
// turn is finished by HeroEndTurn on defeat, otherwise by the portal check, which either takes the
// hero on or ends the turn.
platform::Sequence HeroSpecialSkills::HeroSpecialSkillFlashMove() {
  Hero& self = *SelfHero();
  GameLogic* logic = self.gameLogicAccess;
  if (logic == nullptr) co_return;
  platform::SceneObject* target = logic->highlightedPosition;
  float d =
      SkillCastStart("Hero_SpecialSkill02_Start", "IdleSpecialSkillEnd", "Hero_SpecialSkill02");
  co_await platform::WaitSeconds{d};

  // Only sideways jumps turn the hero; up and down keep the old facing, as the sprite is only ever
  // flipped left or right.
  if (heroSpecialSkillCursorDirection == HeroSpecialSkillsCursorDirections::left) {
    self.heroFacingDirection = HeroFacingDirections::facingLeft;
    self.HeroFlipObjectVerifier();
  } else if (heroSpecialSkillCursorDirection == HeroSpecialSkillsCursorDirections::right) {
    self.heroFacingDirection = HeroFacingDirections::facingRight;
    self.HeroFlipObjectVerifier();
  }

  // The move sets the destination cell that the fight check then judges, so the two calls cannot
  // be swapped. The object itself is placed afterwards, without a walk.
  self.HeroMove(target, true);
  const Hero::FightOutcome fight = self.HeroVSEnemiyVerification(false);
  if (target != nullptr && self.heroCharacter != nullptr) {
    self.heroCharacter->SetWorldPosition(target->WorldPosition());
  }

  // The defeat show runs as its own sequence and is not waited for: control drops straight to the
  // heroDefeated test below. The other two cases wait for their clip before the turn goes on.
  if (fight.heroMoveAnimation == 3) {
    self.StartSequence(self.HeroDefeatedAnimations(0));
  } else if (fight.heroMoveAnimation == 2) {
    // Sideways values are the default; up and down replace them. A jump up shakes after 0.18 with
    // alongX false, a jump down keeps 0.25 with alongX false, and a sideways jump uses 0.25 with
    // alongX true.
    std::string_view state = "Hero_SpecialSkill02_Attack_Side";
    float delay = 0.25f;
    bool alongX = true;
    if (heroSpecialSkillCursorDirection == HeroSpecialSkillsCursorDirections::up) {
      state = "Hero_SpecialSkill02_Attack_Top";
      delay = 0.18f;
      alongX = false;
    } else if (heroSpecialSkillCursorDirection == HeroSpecialSkillsCursorDirections::down) {
      state = "Hero_SpecialSkill02_Attack_Down";
      alongX = false;
    }
    d = self.HeroAnimation(state, "Slash");
    if (self.cameraManager != nullptr) {
      self.StartSequence(self.cameraManager->CameraShake(delay, alongX));
    }
    self.StartSequence(logic->SceneSpecialEffectWaterRipple(self.heroPosition, 0.3f));
    SkillSound("Hero_SpecialSkill02B");
    co_await platform::WaitSeconds{d};
  } else {
    d = self.HeroAnimation("Hero_SpecialSkill02_Move", "");
    co_await platform::WaitSeconds{d};
  }

  if (fight.heroDefeated) {
    self.HeroEndTurn(true);
  } else {
    self.HeroPortalVerifier();
  }
}

// Stuns a living enemy on the target, or leaves the spark lying on the cell when there is none. It
// does not end the turn: the plain steps are offered again afterwards.
platform::Sequence HeroSpecialSkills::HeroSpecialSkillStunSpark() {
  Hero& self = *SelfHero();
  GameLogic* logic = self.gameLogicAccess;
  if (logic == nullptr) co_return;
  platform::SceneObject* target = logic->highlightedPosition;
  SkillCastStart("Hero_SpecialSkill03", "IdleSpecialSkillEnd", "Hero_SpecialSkill03");
  self.StartSequence(logic->SceneSpecialEffectWaterRipple(self.heroPosition, 1));
  if (self.cameraManager != nullptr)
    self.StartSequence(self.cameraManager->CameraShake(0.95f, false));
  // A fixed wait equal to the shake's 0.95, not the clip length the cast start returned, so the
  // hit lands at the same moment whatever the clip's length.
  co_await platform::WaitSeconds{0.95f};

  bool stunned = false;
  for (const GameLogic::EnemyInLevel& entry : logic->enemiesInLevel) {
    EnemyBase* enemy = entry.enemyBase;
    if (enemy == nullptr || !enemy->enemyIsAlive || !OnCell(entry, target)) continue;
    Log().Write(entry.enemyObject->Name() + " hit by Stun Spark");
    stunned = true;
    // A hit uses the spark up: one left on another cell by an earlier cast disappears as well.
    StunSparkRemoveAnimation();
    logic->gameState = GameStates::OnActionState;
    enemy->EnemyStunned();
    StunSparkResetAnimations(entry.enemyObject->Name());
    logic->SceneSpecialEffectStunClash(enemy->enemyPosition);
    logic->EnemyStunnedSoundVerifier(true);
    if (entry.enemyStatic != nullptr && entry.enemyStatic->enemyFireWall) {
      entry.enemyStatic->FireWallLowAnimation();
    }
  }
  if (!stunned) {
    logic->gameState = GameStates::OnActionState;
    // The old spark goes before the new one is placed, so at most one cell is marked. With a null
    // target the old one is still removed and nothing is placed.
    if (self.stunPositionActive != nullptr) StunSparkRemoveAnimation();
    StunSparkThrowAnimation(target);
  }
  // The skill changed the board before the turn ends: undo must be able to take it back.
  if (self.uiGameScene != nullptr) self.uiGameScene->UndoButtonActivate();
  co_await platform::WaitSeconds{0.25f};
  self.InputCancelSpecialSkill(false);
}

// Defeats every living enemy on the target, stunned or not, and normally gives the turn back.
// Energy is spent even if no enemy stands there.
platform::Sequence HeroSpecialSkills::HeroSpecialSkillLightningStrike() {
  Hero& self = *SelfHero();
  GameLogic* logic = self.gameLogicAccess;
  if (logic == nullptr) co_return;
  platform::SceneObject* target = logic->highlightedPosition;
  SkillCastStart("Hero_SpecialSkill04", "SpecialSkill04", "Hero_SpecialSkill01");
  if (self.cameraManager != nullptr)
    self.StartSequence(self.cameraManager->CameraShake(1.7f, false));
  co_await platform::WaitSeconds{1};

  // Set before the loop, so a board without enemies still hands the turn back below.
  logic->gameState = GameStates::OnActionState;
  for (const GameLogic::EnemyInLevel& entry : logic->enemiesInLevel) {
    EnemyBase* enemy = entry.enemyBase;
    if (enemy == nullptr || !enemy->enemyIsAlive || !OnCell(entry, target)) continue;
    Log().Write(entry.enemyObject->Name() + " defeated by Lightning Strike");
    // Marked dead before the animation starts, and taken off its cell just below, so the tally and
    // later searches no longer count it as a living occupant.
    enemy->enemyIsAlive = false;
    enemy->enemyDefeatedWithSpecialSkill = true;
    if (auto* cell = platform::ComponentOf<MovePoint>(enemy->enemyPosition)) {
      cell->enemyAtPosition = nullptr;
    }
    enemy->enemyIsStunnedStage = 0;
    logic->EnemyStunnedSoundVerifier(false);
    enemy->StartSequence(
        enemy->EnemyAnimationController("Defeated", "Defeated", "Enemy_Defeated", 3));
    self.StartSequence(logic->SceneSpecialEffectWaterRipple(enemy->enemyPosition, 0.8f));
    if (entry.enemyStatic != nullptr && entry.enemyStatic->enemyFireWall) {
      entry.enemyStatic->FireWallEndAnimation();
    }
  }
  // The tally is brought up to date before the goal is checked.
  logic->UpdateEnemiesDefeatedVerifier();
  if (self.uiGameScene != nullptr) self.uiGameScene->UndoButtonActivate();

  // The turn ends at once if the hero already stands on an open goal or a projectile has the hero
  // in its path. The projectile is only tested when the goal test fails.
  if (self.HeroIsAtGoalPosition() || logic->EnemyProyectileInPathWithHeroVerifier()) {
    self.HeroEndTurn(false);
    co_return;
  }
  co_await platform::WaitSeconds{0.8f};
  self.InputCancelSpecialSkill(false);
}

void HeroSpecialSkills::StunSparkThrowAnimation(platform::SceneObject* throwPosition) {
  StunSparkActiveAnimation(throwPosition);
}

// Marks the cell, remembers it on the hero and shows the spark there; a null cell changes nothing.
void HeroSpecialSkills::StunSparkActiveAnimation(platform::SceneObject* activePosition) {
  if (activePosition == nullptr) return;
  if (auto* cell = activePosition->GetComponent<MovePoint>()) cell->isPositionStun = true;
  Log().Write(activePosition->Name() + " is Stunned");
  SelfHero()->stunPositionActive = activePosition;
  PlaceStunSpark(GetEngine(), activePosition->WorldPosition(), true);
}

// Clears the mark on every level cell rather than only the remembered one, so no stale mark
// survives. Entries of levelPositions must not be null.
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

// Replays the stun effects of the living enemies other than the named one. For example, stage 1
// gets "None" and "Stunned02", stage 3 gets "Stunned01" and "Stunned02", and stage 0 is skipped.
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

// Chooses the cursor movement that fits the skill's target pattern. With no skill chosen the input
// is ignored.
void HeroSpecialSkills::HeroSpecialSkillCursorLayoutVerifier(
    HeroSpecialSkillsCursorDirections inputDirection) {
  switch (SelfHero()->heroSpecialSkill) {
    case HeroSpecialSkillsList::stunSpark:
    case HeroSpecialSkillsList::lightningStrike:
      HeroEnemyPositionsCursorHighlighting(inputDirection);
      break;
    case HeroSpecialSkillsList::stationary:
      HeroSpecialSkillCursorSquareShaped(inputDirection);
      break;
    case HeroSpecialSkillsList::flashMove:
      HeroSpecialSkillCursorExtraCross(inputDirection);
      break;
    default:
      break;
  }
}

// Passes the arm in the input direction first and the opposite arm second, each as its near cell
// and then its far cell.
void HeroSpecialSkills::HeroSpecialSkillCursorExtraCross(
    HeroSpecialSkillsCursorDirections inputDirection) {
  Hero& h = *SelfHero();
  using D = HeroSpecialSkillsCursorDirections;
  switch (inputDirection) {
    case D::up:
      HeroSpecialSkillCursorExtraCrossHighlighting(D::up, h.positionUp, h.extraPositionUp,
                                                   h.positionDown, h.extraPositionDown);
      break;
    case D::down:
      HeroSpecialSkillCursorExtraCrossHighlighting(D::down, h.positionDown, h.extraPositionDown,
                                                   h.positionUp, h.extraPositionUp);
      break;
    case D::left:
      HeroSpecialSkillCursorExtraCrossHighlighting(D::left, h.positionLeft, h.extraPositionLeft,
                                                   h.positionRight, h.extraPositionRight);
      break;
    case D::right:
      HeroSpecialSkillCursorExtraCrossHighlighting(D::right, h.positionRight, h.extraPositionRight,
                                                   h.positionLeft, h.extraPositionLeft);
      break;
  }
}

// Moves the cursor along a cross whose arms have a near and a far cell, either of which may be
// null. Pressing up repeatedly goes to positionUp, then extraPositionUp, then stays. Pressing down
// from extraPositionUp returns to positionUp, and pressing down again crosses to the lower arm.
void HeroSpecialSkills::HeroSpecialSkillCursorExtraCrossHighlighting(
    HeroSpecialSkillsCursorDirections cursorDirection, platform::SceneObject* position,
    platform::SceneObject* extraPosition, platform::SceneObject* oppositePosition,
    platform::SceneObject* oppositeExtraPosition) {
  Hero& h = *SelfHero();
  if (h.gameLogicAccess == nullptr) return;
  platform::SceneObject* highlighted = h.gameLogicAccess->highlightedPosition;
  platform::SceneObject* next = nullptr;
  if (highlighted == nullptr) {
    next = position != nullptr ? position : extraPosition;
  } else if (oppositePosition != nullptr && oppositeExtraPosition != nullptr &&
             SameName(oppositeExtraPosition, highlighted)) {
    // Back towards the hero on the other arm; the side the hero faces stays.
    h.HighlightSpecialSkillPosition(oppositePosition);
    // Returns before the direction is stored: the target is still on the other arm, and the flash
    // move picks its facing and attack animation from that direction.
    return;
  } else if (position != nullptr && extraPosition != nullptr) {
    if (SameName(position, highlighted)) {
      next = extraPosition;
    } else if (!SameName(extraPosition, highlighted)) {
      next = position;
    }
  } else if (position != nullptr) {
    if (!SameName(position, highlighted)) next = position;
  } else if (extraPosition != nullptr) {
    if (!SameName(extraPosition, highlighted)) next = extraPosition;
  }
  // End of the arm or an empty arm: both the highlight and the stored direction stay as they were.
  if (next == nullptr) return;
  h.HighlightSpecialSkillPosition(next);
  heroSpecialSkillCursorDirection = cursorDirection;
}

// Moves the cursor around the eight cells surrounding the hero. Each input has a ranked candidate
// list, and the first offered cell in it wins.
void HeroSpecialSkills::HeroSpecialSkillCursorSquareShaped(
    HeroSpecialSkillsCursorDirections inputDirection) {
  Hero& h = *SelfHero();
  if (h.gameLogicAccess == nullptr) return;
  heroCursorInput = inputDirection;
  // Must be reset on each input, or the flag left by the previous highlight would stop the row
  // loop before it starts.
  positionHighlightedVerifier = false;
  using D = HeroSpecialSkillsCursorDirections;
  platform::SceneObject* const U = h.positionUp;
  platform::SceneObject* const Dn = h.positionDown;
  platform::SceneObject* const L = h.positionLeft;
  platform::SceneObject* const R = h.positionRight;
  platform::SceneObject* const UL = h.cornerPositionUpLeft;
  platform::SceneObject* const UR = h.cornerPositionUpRight;
  platform::SceneObject* const DL = h.cornerPositionDownLeft;
  platform::SceneObject* const DR = h.cornerPositionDownRight;
  platform::SceneObject* highlighted = h.gameLogicAccess->highlightedPosition;
  // With nothing highlighted yet, the straight neighbour is preferred, then the two corners on
  // that side.
  if (highlighted == nullptr) {
    switch (inputDirection) {
      case D::up:
        HeroSquareShapedCursorHighlighting(U, UL, UR, nullptr, nullptr);
        break;
      case D::down:
        HeroSquareShapedCursorHighlighting(Dn, DL, DR, nullptr, nullptr);
        break;
      case D::left:
        HeroSquareShapedCursorHighlighting(L, UL, DL, nullptr, nullptr);
        break;
      case D::right:
        HeroSquareShapedCursorHighlighting(R, UR, DR, nullptr, nullptr);
        break;
    }
    return;
  }
  using Five = std::array<platform::SceneObject*, 5>;
  // Per highlighted cell, the candidates for up, down, left and right; empty rows do nothing.
  struct Row {
    platform::SceneObject* from;
    std::array<Five, 4> byInput;
  };
  // From U, left tries UL, then L, then DL, while down jumps across the hero to Dn first. Up from
  // U has an empty list, as it already lies on the upper edge.
  const std::array<Row, 8> rows{{
      {U, {{{}, {Dn, L, R, DL, DR}, {UL, L, DL}, {UR, R, DR}}}},
      {Dn, {{{U, L, R, UL, UR}, {}, {DL, L, UL}, {DR, R, UR}}}},
      {L, {{{UL, U, UR}, {DL, Dn, DR}, {}, {R, U, Dn, UR, DR}}}},
      {R, {{{UR, U, UL}, {DR, Dn, DL}, {L, U, Dn, UL, DL}, {}}}},
      {UL, {{{}, {L, DL, Dn, R, DR}, {}, {U, UR, R, Dn, DR}}}},
      {UR, {{{}, {R, DR, Dn, L, DL}, {U, UL, L, Dn, DL}, {}}}},
      {DL, {{{L, UL, U, R, UR}, {}, {}, {Dn, DR, R, U, UR}}}},
      {DR, {{{R, UR, U, L, UL}, {}, {Dn, DL, L, U, UL}, {}}}},
  }};
  for (const Row& row : rows) {
    if (positionHighlightedVerifier) return;
    if (row.from == nullptr || !SameName(row.from, highlighted)) continue;
    // The enumeration value is the index, so the four lists in a row must stay in the order up,
    // down, left, right.
    const Five& c = row.byInput[static_cast<std::size_t>(inputDirection)];
    HeroSquareShapedCursorHighlighting(c[0], c[1], c[2], c[3], c[4]);
  }
}

// Highlights the first non-null candidate in argument order and raises the flag that ends the
// caller's search. If all are null, both cursor and flag stay untouched.
void HeroSpecialSkills::HeroSquareShapedCursorHighlighting(
    platform::SceneObject* cursorPosition01, platform::SceneObject* cursorPosition02,
    platform::SceneObject* cursorPosition03, platform::SceneObject* cursorPosition04,
    platform::SceneObject* cursorPosition05) {
  for (platform::SceneObject* candidate :
       {cursorPosition01, cursorPosition02, cursorPosition03, cursorPosition04, cursorPosition05}) {
    if (candidate == nullptr) continue;
    SelfHero()->HighlightSpecialSkillPosition(candidate);
    positionHighlightedVerifier = true;
    return;
  }
}

// Jumps to the nearest living enemy on the input side of the highlighted cell, or of the hero's
// cell when nothing is highlighted. If no enemy lies that way the cursor stays.
void HeroSpecialSkills::HeroEnemyPositionsCursorHighlighting(
    HeroSpecialSkillsCursorDirections inputDirection) {
  Hero& h = *SelfHero();
  GameLogic* logic = h.gameLogicAccess;
  if (logic == nullptr) return;
  platform::SceneObject* ref =
      logic->highlightedPosition != nullptr ? logic->highlightedPosition : h.heroPosition;
  if (ref == nullptr) return;
  const platform::Vector3 r = ref->WorldPosition();
  using D = HeroSpecialSkillsCursorDirections;
  // The comparison is strict, so the reference cell never qualifies and the cursor cannot choose
  // the enemy it is already on.
  const auto beyond = [&](platform::Vector3 p) {
    switch (inputDirection) {
      case D::up:
        return p.y > r.y;
      case D::down:
        return p.y < r.y;
      case D::left:
        return p.x < r.x;
      case D::right:
        return p.x > r.x;
    }
    return false;
  };
  // Steps along both axes added together. From (0,0) with up, an enemy at (1,2) is 3 away and
  // beats one at (0,4). One at (0,3) is also 3 away and wins the tie against (1,2) by sharing the
  // column.
  const auto distance = [&](platform::Vector3 p) {
    return std::abs(p.x - r.x) + std::abs(p.y - r.y);
  };
  const bool vertical = inputDirection == D::up || inputDirection == D::down;
  platform::SceneObject* choice = nullptr;
  for (const GameLogic::EnemyInLevel& entry : logic->enemiesInLevel) {
    EnemyBase* enemy = entry.enemyBase;
    if (enemy == nullptr || !enemy->enemyIsAlive || enemy->enemyPosition == nullptr) continue;
    const platform::Vector3 p = enemy->enemyPosition->WorldPosition();
    if (!beyond(p)) continue;
    if (choice == nullptr) {
      choice = enemy->enemyPosition;
      continue;
    }
    const float now = distance(choice->WorldPosition());
    const float candidate = distance(p);
    // Ties go to the same column (row), else leftwards (upwards).
    const bool tieWins = vertical ? (p.x == r.x || p.x < r.x) : (p.y == r.y || p.y > r.y);
    if (candidate < now || (candidate == now && tieWins)) choice = enemy->enemyPosition;
  }
  if (choice != nullptr) h.HighlightSpecialSkillPosition(choice);
}

}  // namespace skarnwell
