#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "rules/direction.h"
#include "rules/hero_skill_list.h"
#include "rules/state.h"

namespace skarnwell::rules {

// One order of the player: a step, or a skill at its target cell (a flash move also names the
// side it goes to).
struct Move {
  enum class Kind : uint8_t { step, skill };

  Kind kind = Kind::step;
  Direction direction = Direction::up;
  HeroSpecialSkillsList skill = HeroSpecialSkillsList::none;
  Cell target = kNoCell;

  static constexpr Move Step(Direction direction) { return Move{Kind::step, direction}; }
  static constexpr Move Skill(HeroSpecialSkillsList skill, Cell target,
                              Direction side = Direction::up) {
    return Move{Kind::skill, side, skill, target};
  }
  bool operator==(const Move&) const = default;
};

// The orders of one moment: four steps, eight stationary targets, four flash moves, and a stun
// spark and a lightning strike at every enemy.
class MoveList {
 public:
  static constexpr int kCapacity = 16 + 2 * kMaxCells;

  void Add(Move move) { std::construct_at(&slots_.moves[count_++], move); }
  int Size() const { return count_; }
  bool Empty() const { return count_ == 0; }
  const Move& operator[](int i) const { return slots_.moves[i]; }
  const Move* begin() const { return slots_.moves.data(); }
  const Move* end() const { return slots_.moves.data() + count_; }
  bool Contains(Move move) const;

 private:
  // Left unset until added: the list is made for every state a search expands, and setting all
  // its places each time cost more than finding the moves.
  union Slots {
    Slots() {}
    std::array<Move, kCapacity> moves;
  };
  Slots slots_;
  int count_ = 0;
};

inline bool MoveList::Contains(Move move) const {
  for (const Move& m : *this) {
    if (m == move) return true;
  }
  return false;
}

}  // namespace skarnwell::rules
