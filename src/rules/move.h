#pragma once

#include <array>
#include <cstdint>

#include "rules/direction.h"
#include "rules/hero_skill_list.h"
#include "rules/state.h"

namespace skarnwell::rules {

// One order of the player. Today the hero only steps; skills will name their skill and target.
struct Move {
  enum class Kind : uint8_t { step, skill };

  Kind kind = Kind::step;
  Direction direction = Direction::up;
  HeroSpecialSkillsList skill = HeroSpecialSkillsList::none;
  Cell target = kNoCell;

  static constexpr Move Step(Direction direction) { return Move{Kind::step, direction}; }
  bool operator==(const Move&) const = default;
};

// The moves of one turn: four steps now, and room for every skill target later.
class MoveList {
 public:
  static constexpr int kCapacity = 64;

  void Add(Move move) { moves_[count_++] = move; }
  int Size() const { return count_; }
  bool Empty() const { return count_ == 0; }
  const Move& operator[](int i) const { return moves_[i]; }
  const Move* begin() const { return moves_.data(); }
  const Move* end() const { return moves_.data() + count_; }
  bool Contains(Move move) const;

 private:
  std::array<Move, kCapacity> moves_;
  int count_ = 0;
};

inline bool MoveList::Contains(Move move) const {
  for (const Move& m : *this) {
    if (m == move) return true;
  }
  return false;
}

}  // namespace skarnwell::rules
