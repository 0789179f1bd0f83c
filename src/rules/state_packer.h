#pragma once

#include <cstdint>
#include <span>

#include "rules/rules_level.h"
#include "rules/state.h"

namespace skarnwell::rules {

// Packs the fields of a state that shape its future (SameFuture) into a few 64-bit words, sized
// for one level, so a search keeps millions of states in little memory. The turn count and the
// hero's facing are left out: Unpack gives them as the caller says.
class StatePacker {
 public:
  static constexpr int kMaxWords = 12;

  explicit StatePacker(const Level& level);

  int Words() const { return words_; }
  void Pack(const State& state, std::span<uint64_t> out) const;
  State Unpack(std::span<const uint64_t> in, int16_t turn) const;

 private:
  int enemyCount_;
  int sourceCount_;
  int words_;
};

}  // namespace skarnwell::rules
