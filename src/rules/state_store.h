#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/move.h"
#include "rules/state.h"
#include "rules/state_packer.h"

namespace skarnwell::rules {

inline constexpr uint32_t kNoNode = 0xFFFFFFFF;

// The states a search has found, each packed once, with the move that first reached it, so a path
// back is a walk up the parents.
class StateStore {
 public:
  StateStore(const StatePacker& packer, std::size_t maxStates);

  struct Added {
    uint32_t node;
    bool isNew;
  };

  std::size_t Size() const { return parents_.size(); }
  bool Full() const { return Size() >= maxStates_; }

  // The state's node, added with its parent and move unless the state was known.
  Added Add(const State& state, uint32_t parent, Move move);
  // A shorter way to a known node was found.
  void Reparent(uint32_t node, uint32_t parent, Move move);

  State StateOf(uint32_t node, int16_t turn) const;
  std::vector<Move> MovesTo(uint32_t node) const;

 private:
  const uint64_t* KeyOf(uint32_t node) const { return keys_.data() + std::size_t(node) * words_; }
  std::size_t Hash(const uint64_t* key) const;
  void Rehash(std::size_t capacity);

  const StatePacker& packer_;
  int words_;
  std::size_t maxStates_;
  std::vector<uint64_t> keys_;
  std::vector<uint32_t> parents_;
  std::vector<Move> moves_;
  std::vector<uint32_t> slots_;
  std::size_t mask_ = 0;
};

}  // namespace skarnwell::rules
