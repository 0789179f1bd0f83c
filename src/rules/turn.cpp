#include "rules/turn.h"

#include <algorithm>
#include <array>
#include <optional>

#include "rules/enemy_lookup.h"
#include "rules/line_of_fire.h"
#include "rules/mover_step.h"

namespace skarnwell::rules {

namespace {

constexpr int8_t kMaxEnergy = 3;

enum class Stage { early, late };

// Whether an enemy looks towards the side the hero comes from: walking into it defeats him. A
// moving shooter guards the side it shoots at, not the side it walks to; one that never shoots
// (`shoots None`) guards the way it walks, as every other mover does.
bool FacesCell(const Level& level, const State& state, int index, Cell from) {
  const EnemyState& enemy = state.enemies[index];
  if (enemy.stun > 0) return false;
  const Direction guarded = IsMovingShooter(level.enemies[index].type)
                                ? ShootingDirection(level, state, index).value_or(enemy.facing)
                                : enemy.facing;
  switch (guarded) {
    case Direction::right:
      return CellColumn(from) > CellColumn(enemy.cell);
    case Direction::left:
      return CellColumn(from) < CellColumn(enemy.cell);
    case Direction::up:
      return CellRow(from) < CellRow(enemy.cell);
    case Direction::down:
      return CellRow(from) > CellRow(enemy.cell);
  }
  return false;
}

void GainEnergy(HeroState& hero, EventList& events) {
  hero.energy = std::min<int8_t>(hero.energy + 1, kMaxEnergy);
  events.Add(EventKind::energyGained, static_cast<uint8_t>(hero.energy));
}

void DefeatEnemy(const Level& level, State& state, int enemy, EventList& events) {
  state.enemies[enemy].alive = false;
  state.enemies[enemy].stun = 0;
  events.Add(EventKind::enemyDefeated, static_cast<uint8_t>(enemy), state.enemies[enemy].cell);
  if (level.enemies[enemy].carriesEnergy) GainEnergy(state.hero, events);
}

void DefeatHero(State& state, Outcome outcome, int enemy, DefeatCause cause, EventList& events) {
  state.hero.alive = false;
  state.hero.spark = kNoCell;  // the stun spark leaves the board with him
  state.outcome = outcome;
  events.Add(EventKind::heroDefeated, static_cast<uint8_t>(enemy), state.hero.cell, cause);
}

// A portal carries the hero to its twin, where whatever stands there falls, whichever way it
// looks; the turn then ends there.
void TakePortal(const Level& level, State& state, EventList& events) {
  const Cell twin = level.portalTwin[state.hero.cell];
  if (twin == kNoCell) return;
  state.hero.cell = twin;
  events.Add(EventKind::heroPorted, 0, twin);
  const int enemy = EnemyOn(state, twin);
  if (enemy >= 0) DefeatEnemy(level, state, enemy, events);
}

// The tally of defeated enemies opens the goal pedestal once enough are down.
void Tally(const Level& level, State& state, EventList& events) {
  const auto defeated =
      std::count_if(state.enemies.begin(), state.enemies.begin() + state.enemyCount,
                    [](const EnemyState& enemy) { return !enemy.alive; });
  state.defeated = static_cast<int16_t>(defeated);
  const bool open = state.defeated >= level.enemiesDefeatedGoal;
  if (open && !state.goalOpen) events.Add(EventKind::goalOpened);
  state.goalOpen = open;
}

void CollectSources(const Level& level, State& state, EventList& events) {
  for (int i = 0; i < level.sourceCount; ++i) {
    if (level.sources[i] != state.hero.cell || state.SourceCollected(i)) continue;
    state.sourcesCollected |= uint64_t{1} << i;
    events.Add(EventKind::sourceCollected, static_cast<uint8_t>(i), state.hero.cell);
    GainEnergy(state.hero, events);
  }
}

// The end of the hero's turn, recorded: the turn counts, and an up or down step keeps the side
// facing an undo gives back.
void RecordTurn(State& state) {
  ++state.turn;
  if (!IsVertical(state.hero.facing)) state.hero.sideFacing = state.hero.facing;
}

void CountDownStuns(State& state, EventList& events) {
  for (int i = 0; i < state.enemyCount; ++i) {
    EnemyState& enemy = state.enemies[i];
    if (enemy.stun <= 0 || !enemy.alive || enemy.stationed) continue;
    --enemy.stun;
    events.Add(EventKind::stunChanged, static_cast<uint8_t>(i), enemy.cell);
  }
}

bool Strikes(const Level& level, const EnemyState& enemy, const EnemyTypeTraits& traits,
             Cell hero) {
  const BoardCell& cell = level.At(enemy.cell);
  if (cell.Neighbour(enemy.facing) == hero) return true;
  return traits.enemyDual && cell.Neighbour(Opposite(enemy.facing)) == hero;
}

// The level's one projectile flies from the shooter to the hero, who falls when it arrives.
void Shoot(State& state, Outcome outcome, int shooter, EventList& events) {
  const Cell from = state.enemies[shooter].cell;
  const Cell to = state.hero.cell;
  Direction heading = Direction::left;
  if (CellRow(to) == CellRow(from)) {
    heading = CellColumn(to) > CellColumn(from) ? Direction::right : Direction::left;
  } else {
    heading = CellRow(to) > CellRow(from) ? Direction::down : Direction::up;
  }
  state.projectile = {from, heading};
  events.Add(EventKind::projectileFired, static_cast<uint8_t>(shooter), from);
  events.Add(EventKind::projectileArrived, static_cast<uint8_t>(shooter), to);
  DefeatHero(state, outcome, shooter, DefeatCause::shot, events);
}

// Fire walls burn first, then shooters with the hero in line fire, then every static enemy that is
// not a defender strikes the cell it faces (a dual one the opposite cell too). A stunned enemy does
// neither.
void StaticDangersStrike(const Level& level, State& state, Stage stage, EventList& events) {
  const Outcome outcome = stage == Stage::early ? Outcome::defeatedEarly : Outcome::defeatedLate;
  for (int i = 0; i < state.enemyCount && state.hero.alive; ++i) {
    const EnemyState& enemy = state.enemies[i];
    if (!enemy.alive || enemy.stun > 0 || !IsFirewall(level.enemies[i].type)) continue;
    if (level.Burns(state.hero.cell)) DefeatHero(state, outcome, i, DefeatCause::burned, events);
  }
  for (int i = 0; i < state.enemyCount && state.hero.alive; ++i) {
    if (HasHeroInLine(level, state, i)) Shoot(state, outcome, i, events);
  }
  for (int i = 0; i < state.enemyCount && state.hero.alive; ++i) {
    const EnemyState& enemy = state.enemies[i];
    const EnemyTypeTraits& traits = TraitsOf(level.enemies[i].type);
    if (!enemy.alive || enemy.stun > 0 || !traits.enemyIsStatic || traits.enemyDefense) continue;
    if (Strikes(level, enemy, traits, state.hero.cell)) {
      DefeatHero(state, outcome, i, DefeatCause::struck, events);
    }
  }
}

// Rotating enemies turn a quarter clockwise, the turning defenders turn around.
void StaticEnemiesTurn(const Level& level, State& state, EventList& events) {
  for (int i = 0; i < state.enemyCount; ++i) {
    EnemyState& enemy = state.enemies[i];
    const EnemyTypeTraits& traits = TraitsOf(level.enemies[i].type);
    if (!traits.enemyIsStatic || !enemy.alive || enemy.stun != 0 || enemy.stationed) continue;
    if (!traits.enemyRotates && !traits.enemy180) continue;
    if (traits.enemyRotates) enemy.facing = Clockwise(enemy.facing);
    if (traits.enemy180) enemy.facing = Opposite(enemy.facing);
    events.Add(EventKind::enemyTurned, static_cast<uint8_t>(i), enemy.cell);
  }
}

void EnemyPhase(const Level& level, State& state, EventList& events) {
  CountDownStuns(state, events);
  StaticDangersStrike(level, state, Stage::early, events);
  if (!state.hero.alive) return;
  StaticEnemiesTurn(level, state, events);
  const int caught = MoversStep(level, state, events);
  if (caught >= 0) {
    DefeatHero(state, Outcome::defeatedLate, caught, DefeatCause::caught, events);
  } else {
    StaticDangersStrike(level, state, Stage::late, events);
  }
  for (int i = 0; i < state.enemyCount; ++i) state.enemies[i].stationed = false;
}

}  // namespace

FirewallPhase FirewallPhaseOf(const Level& level, const State& state, int enemy) {
  if (!IsFirewall(level.enemies[enemy].type)) return FirewallPhase::none;
  const EnemyState& owner = state.enemies[enemy];
  if (!owner.alive) return FirewallPhase::out;
  return owner.stun > 0 ? FirewallPhase::low : FirewallPhase::burning;
}

namespace {

// The eight cells around the hero, the stationary skill's square.
constexpr std::array<std::array<int, 2>, 8> kSquare{
    {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

Cell CellAtOffset(Cell from, int rows, int columns) {
  return CellAt(CellRow(from) + rows, CellColumn(from) + columns);
}

bool CanBeStationed(const Level& level, const State& state, int enemy) {
  return enemy >= 0 && state.enemies[enemy].stun == 0 &&
         TraitsOf(level.enemies[enemy].type).enemyCanStation;
}

void AddSkillMoves(const Level& level, const State& state, HeroSpecialSkillsList skill,
                   MoveList& moves) {
  using enum HeroSpecialSkillsList;
  const Cell hero = state.hero.cell;
  if (skill == stationary) {
    // A target the skill would refuse (no enemy, a static or a stunned one) is no move at all.
    for (const auto& [rows, columns] : kSquare) {
      const Cell cell = CellAtOffset(hero, rows, columns);
      if (cell == kNoCell || !level.At(cell).active) continue;
      if (CanBeStationed(level, state, EnemyOn(state, cell))) moves.Add(Move::Skill(skill, cell));
    }
  } else if (skill == flashMove) {
    for (Direction side : kDirections) {
      const Cell cell = level.At(hero).Neighbour(side);
      if (cell != kNoCell && level.At(cell).active) moves.Add(Move::Skill(skill, cell, side));
    }
  } else {
    for (int i = 0; i < state.enemyCount; ++i) {
      if (state.enemies[i].alive) moves.Add(Move::Skill(skill, state.enemies[i].cell));
    }
  }
}

}  // namespace

MoveList LegalMoves(const Level& level, const State& state) {
  MoveList moves;
  if (state.outcome != Outcome::playing) return moves;
  const BoardCell& here = level.At(state.hero.cell);
  for (Direction direction : kDirections) {
    const Cell to = here.StepTowards(direction);
    if (to != kNoCell && level.At(to).active) moves.Add(Move::Step(direction));
  }
  // The skill panel opens only with energy left, whatever a skill costs.
  if (state.hero.energy <= 0) return moves;
  for (int s = 1; s <= level.learnedSkills; ++s) {
    const auto skill = static_cast<HeroSpecialSkillsList>(s);
    if (state.hero.energy >= level.skillCost[s]) AddSkillMoves(level, state, skill, moves);
  }
  return moves;
}

namespace {

// The hero's turn ends where he stands: the goal, the chest, then the enemies.
void EndTurn(const Level& level, State& next, EventList& events) {
  RecordTurn(next);
  if (next.hero.cell == level.goal && next.goalOpen) {
    next.outcome = Outcome::won;
    events.Add(EventKind::levelWon, 0, next.hero.cell);
    return;
  }
  // The chest counts only on a turn that hands over to the enemies.
  if (next.hero.cell == level.treasure && !next.chest) {
    next.chest = true;
    events.Add(EventKind::chestCollected, 0, next.hero.cell);
  }
  EnemyPhase(level, next, events);
}

// A step or a flash move has put the hero on a new cell: attack, portal, tally, then the turn ends.
void Arrive(const Level& level, const State& state, State& next, EventList& events) {
  const Cell from = state.hero.cell;
  events.Add(EventKind::heroMoved, 0, next.hero.cell);
  // Arriving on a living enemy is an attack, unless it looks the hero's way.
  const int enemy = EnemyOn(state, next.hero.cell);
  const bool walkedIntoFacing = enemy >= 0 && FacesCell(level, state, enemy, from);
  if (enemy >= 0 && !walkedIntoFacing) DefeatEnemy(level, next, enemy, events);
  if (!walkedIntoFacing) TakePortal(level, next, events);

  Tally(level, next, events);
  next.hero.skill = HeroSpecialSkillsList::none;
  if (walkedIntoFacing) {
    DefeatHero(next, Outcome::defeatedByMove, enemy, DefeatCause::walkedIntoFacingEnemy, events);
    return;
  }
  CollectSources(level, next, events);
  EndTurn(level, next, events);
}

void PaySkill(const Level& level, State& next, Move move, EventList& events) {
  const int8_t cost = level.skillCost[static_cast<int>(move.skill)];
  next.hero.energy = static_cast<int8_t>(std::max(0, next.hero.energy - cost));
  events.Add(EventKind::skillUsed, static_cast<uint8_t>(next.hero.energy), move.target);
}

// Every enemy but the target stays put in the coming phase; the hero stays on his cell.
void Stationary(const Level& level, State& next, Move move, EventList& events) {
  const int target = EnemyOn(next, move.target);
  for (int i = 0; i < next.enemyCount; ++i) next.enemies[i].stationed = i != target;
  EndTurn(level, next, events);
}

// The enemy on the target is stunned; an empty target receives the spark instead.
void StunSpark(State& next, Move move, EventList& events) {
  const int enemy = EnemyOn(next, move.target);
  if (enemy < 0) {
    next.hero.spark = move.target;
    events.Add(EventKind::sparkLaid, 0, move.target);
    return;
  }
  next.hero.spark = kNoCell;
  next.enemies[enemy].stun = 3;
  events.Add(EventKind::stunChanged, static_cast<uint8_t>(enemy), move.target);
}

// The enemy on the target falls without giving energy. Standing on the goal it opens, or in a
// shooter's line, ends the turn.
bool LightningStrike(const Level& level, State& next, Move move, EventList& events) {
  const int enemy = EnemyOn(next, move.target);
  if (enemy >= 0) {
    next.enemies[enemy].alive = false;
    next.enemies[enemy].stun = 0;
    events.Add(EventKind::enemyDefeated, static_cast<uint8_t>(enemy), move.target);
  }
  Tally(level, next, events);
  const bool ends =
      (next.hero.cell == level.goal && next.goalOpen) || AnyShooterHasHeroInLine(level, next);
  if (ends) EndTurn(level, next, events);
  return !ends;
}

}  // namespace

TurnResult Step(const Level& level, const State& state, Move move) {
  TurnResult result{state, {}};
  State& next = result.state;
  EventList& events = result.events;
  const Cell from = state.hero.cell;
  if (move.kind == Move::Kind::step) {
    next.hero.facing = move.direction;
    next.hero.cell = level.At(from).StepTowards(move.direction);
    Arrive(level, state, next, events);
    return result;
  }
  PaySkill(level, next, move, events);
  switch (move.skill) {
    case HeroSpecialSkillsList::flashMove:
      // Up and down leave the facing as it was.
      if (!IsVertical(move.direction)) next.hero.facing = move.direction;
      next.hero.cell = move.target;
      Arrive(level, state, next, events);
      break;
    case HeroSpecialSkillsList::stationary:
      Stationary(level, next, move, events);
      break;
    case HeroSpecialSkillsList::stunSpark:
      StunSpark(next, move, events);
      result.turnGoesOn = true;
      break;
    case HeroSpecialSkillsList::lightningStrike:
      result.turnGoesOn = LightningStrike(level, next, move, events);
      break;
    case HeroSpecialSkillsList::none:
      break;
  }
  return result;
}

State AfterUndo(const Level& level, State previous) {
  previous.hero.facing = previous.hero.sideFacing;
  previous.goalOpen = previous.defeated >= level.enemiesDefeatedGoal;
  return previous;
}

}  // namespace skarnwell::rules
