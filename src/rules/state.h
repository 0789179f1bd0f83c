#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "rules/direction.h"
#include "rules/hero_skill_list.h"
#include "rules/move_positions_list.h"

namespace skarnwell::rules {

// A cell as the kernel keeps it: CellIndex of its MovePositionsList value (A00 = 0 ... E08 = 44).
using Cell = uint8_t;
inline constexpr Cell kNoCell = 0xFF;
// Everything on the board fits in its 45 cells, so every list of the state has that capacity.
inline constexpr int kMaxCells = kBoardCells;

// How the level stands after a turn. The three defeats are the game's three game-over states:
// by the hero's own move, in the enemies' early stage, and in their late stage.
enum class Outcome : uint8_t { playing, won, defeatedByMove, defeatedEarly, defeatedLate };

// One of the three defeats.
inline bool Lost(Outcome outcome) {
  return outcome != Outcome::playing && outcome != Outcome::won;
}

struct HeroState {
  Cell cell = kNoCell;
  Direction facing = Direction::right;
  // The facing an undo gives back: the last left or right facing (the start facing at first).
  Direction sideFacing = Direction::right;
  int8_t energy = 0;  // 0 to 3
  bool alive = true;
  HeroSpecialSkillsList skill = HeroSpecialSkillsList::none;  // between turns always none
  Cell spark = kNoCell;                                       // the stun spark's cell

  bool operator==(const HeroState&) const = default;
};

struct EnemyState {
  Cell cell = kNoCell;
  Direction facing = Direction::left;
  bool alive = true;
  int8_t stun = 0;  // stun stage: 0 awake, 2 just stunned, 1 waking
  bool stationed = false;

  bool operator==(const EnemyState&) const = default;
};

// The level's one projectile: between turns it has always arrived, so it is kept only as the shot
// that ended the level (fired from `cell` along `heading`); kNoCell while none was fired.
struct ProjectileState {
  Cell cell = kNoCell;
  Direction heading = Direction::left;

  bool operator==(const ProjectileState&) const = default;
};

// The level between two turns, as a value: copied, compared and hashed, never allocated.
struct State {
  HeroState hero;
  std::array<EnemyState, kMaxCells> enemies{};  // in file order; the first enemyCount are used
  uint8_t enemyCount = 0;
  uint64_t sourcesCollected = 0;  // bit i: energy source i of the level is taken
  bool chest = false;
  ProjectileState projectile;
  int16_t defeated = 0;  // the defeat tally, as of the last hero turn
  bool goalOpen = false;
  int16_t turn = 0;
  Outcome outcome = Outcome::playing;

  bool SourceCollected(int source) const { return (sourcesCollected >> source) & 1u; }
  bool operator==(const State& other) const;
};

// Every field that shapes the turns to come: not the turn count, nor the hero's facing, which
// only decides how he is drawn. Two states with the same key play out alike.
bool SameFuture(const State& a, const State& b);
std::size_t FutureHash(const State& state);

}  // namespace skarnwell::rules
