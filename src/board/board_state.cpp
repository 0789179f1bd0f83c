/*
 * Copies the live scene into a plain rules::State value without changing the scene. BoardStateOf
 * starts from a default state, lets ReadHero, ReadEnemies and ReadPieces fill their own parts,
 * then adds the tally, the goal and the outcome. Cell objects are turned into kernel cells by
 * their names, through KernelCellOf.
 */
#include "board/board_state.h"

#include "board/energy_source.h"
#include "board/treasure_chest.h"
#include "enemies/enemy_base.h"
#include "hero/hero.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "rules/direction.h"
#include "rules/move_positions_list.h"
#include "turn/game_logic.h"

namespace skarnwell {

// The cell comes from the object's name, not from where it stands. Null, a name that does not
// parse and a value that is no cell all give kNoCell, so callers pass unset pointers without a
// test.
rules::Cell KernelCellOf(const platform::SceneObject* cell) {
  if (cell == nullptr) return rules::kNoCell;
  const auto position = Parse<MovePositionsList>(cell->Name());
  if (!position || !IsCell(*position)) return rules::kNoCell;
  return static_cast<rules::Cell>(CellIndex(*position));
}

namespace {

rules::Outcome OutcomeOf(GameStates state) {
  switch (state) {
    case GameStates::OnGoalState:
      return rules::Outcome::won;
    case GameStates::OnGameOverStateAlt:
      return rules::Outcome::defeatedByMove;
    case GameStates::OnGameOverStateAlt2:
      return rules::Outcome::defeatedEarly;
    case GameStates::OnGameOverState:
      return rules::Outcome::defeatedLate;
    default:
      // Hold states and other states that do not end the level land here too.
      return rules::Outcome::playing;
  }
}

void ReadHero(const Hero& hero, rules::State& state) {
  rules::HeroState& out = state.hero;
  out.cell = KernelCellOf(hero.heroPosition);
  out.facing = rules::FromHeroFacing(hero.heroFacingDirection);
  out.sideFacing = out.facing;
  out.energy = static_cast<int8_t>(hero.heroSpecialSkillsEnergyPoints);
  out.alive = hero.heroIsAlive;
  out.spark = KernelCellOf(hero.stunPositionActive);
  // The first tracked position belongs to the start, so four entries mean turn 3; an empty list
  // gives -1.
  state.turn = static_cast<int16_t>(hero.heroTrackedPositions.size()) - 1;
}

void ReadEnemies(const GameLogic& gameLogic, rules::State& state) {
  state.enemyCount = 0;
  for (const GameLogic::EnemyInLevel& entry : gameLogic.enemiesInLevel) {
    const EnemyBase* enemy = entry.enemyBase;
    // A null entry takes no slot, so the enemies after it move up: an index into state.enemies can
    // be lower than the one in enemiesInLevel. Entries past kMaxCells are left out.
    if (enemy == nullptr || state.enemyCount >= rules::kMaxCells) continue;
    rules::EnemyState& out = state.enemies[state.enemyCount++];
    out.cell = KernelCellOf(enemy->enemyPosition);
    out.facing = rules::FromEnemyFacing(enemy->enemyFacingDirection);
    out.alive = enemy->enemyIsAlive;
    out.stun = static_cast<int8_t>(enemy->enemyIsStunnedStage);
    out.stationed = enemy->enemyStationed;
  }
}

void ReadPieces(platform::Engine& engine, const GameLogic& gameLogic, rules::State& state) {
  state.sourcesCollected = 0;
  for (std::size_t i = 0; i < gameLogic.energySourcesList.size() && i < 64; ++i) {
    const auto* source = platform::ComponentOf<EnergySource>(gameLogic.energySourcesList[i]);
    // Bit i is the source's index in the list, so sources 0 and 2 taken give 5. A null source
    // leaves its bit clear but still uses up its index. The loop stops at 64 because the mask has
    // no further bits.
    if (source != nullptr && source->energySourceCollected) state.sourcesCollected |= 1ull << i;
  }
  const auto* chest = engine.FindComponent<TreasureChest>("TreasureChest");
  state.chest = chest != nullptr && chest->treasureChestIsCollected;
}

}  // namespace

rules::State BoardStateOf(platform::Engine& engine, const GameLogic& gameLogic) {
  rules::State state;
  // Without a hero, the hero fields and the turn keep the defaults of rules::State.
  if (gameLogic.hero != nullptr) ReadHero(*gameLogic.hero, state);
  ReadEnemies(gameLogic, state);
  ReadPieces(engine, gameLogic, state);
  state.defeated = static_cast<int16_t>(gameLogic.enemiesDefeatedInLevel);
  state.goalOpen = gameLogic.goalPedestalActivated;
  state.outcome = OutcomeOf(gameLogic.gameState);
  return state;
}

}  // namespace skarnwell
