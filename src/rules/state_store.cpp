/*
 * Keeps each distinct packed state once and numbers it as a node in order of arrival. A node
 * number indexes the parents, the moves and a run of words in one flat key array, while a separate
 * open-addressing table of node numbers finds a state by its key. Add packs, probes and appends;
 * StateOf and MovesTo go back from a node to its state and its path. The packer is held by
 * reference and must outlive the store.
 */
#include "rules/state_store.h"

#include <algorithm>

namespace skarnwell::rules {

StateStore::StateStore(const StatePacker& packer, std::size_t maxStates)
    : packer_(packer), words_(packer.Words()), maxStates_(maxStates) {
  // The capacity must be a power of two, since the mask stands in for a modulo; doubling keeps it
  // one.
  Rehash(1024);
}

StateStore::Added StateStore::Add(const State& state, uint32_t parent, Move move) {
  std::array<uint64_t, StatePacker::kMaxWords> key{};
  packer_.Pack(state, key);
  std::size_t slot = Hash(key.data()) & mask_;
  while (slots_[slot] != kNoNode) {
    if (std::equal(key.begin(), key.begin() + words_, KeyOf(slots_[slot]))) {
      // A known state keeps its first parent and move; changing them is left to Reparent.
      return {slots_[slot], false};
    }
    slot = (slot + 1) & mask_;
  }
  const auto node = static_cast<uint32_t>(Size());
  slots_[slot] = node;
  keys_.insert(keys_.end(), key.begin(), key.begin() + words_);
  parents_.push_back(parent);
  moves_.push_back(move);
  // At most half the slots stay filled, so a probe always meets an empty one and ends. The 513th
  // state takes 1024 slots to 2048.
  if (Size() * 2 > slots_.size()) Rehash(slots_.size() * 2);
  return {node, true};
}

// The new parent must not descend from the node, or MovesTo would loop for ever.
void StateStore::Reparent(uint32_t node, uint32_t parent, Move move) {
  parents_[node] = parent;
  moves_[node] = move;
}

State StateStore::StateOf(uint32_t node, int16_t turn) const {
  return packer_.Unpack({KeyOf(node), static_cast<std::size_t>(words_)}, turn);
}

std::vector<Move> StateStore::MovesTo(uint32_t node) const {
  std::vector<Move> moves;
  // The root's own move is left out, because the walk stops at the node without a parent.
  for (; parents_[node] != kNoNode; node = parents_[node]) moves.push_back(moves_[node]);
  std::reverse(moves.begin(), moves.end());
  return moves;
}

std::size_t StateStore::Hash(const uint64_t* key) const {
  uint64_t hash = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < words_; ++i) {
    hash ^= key[i];
    hash *= 0xBF58476D1CE4E5B9ull;
    // Multiplying carries bits only upwards, so the high bits are folded down to reach the low
    // ones that the mask keeps.
    hash ^= hash >> 31;
  }
  return static_cast<std::size_t>(hash);
}

void StateStore::Rehash(std::size_t capacity) {
  slots_.assign(capacity, kNoNode);
  mask_ = capacity - 1;
  // Stored keys are all distinct, so each node takes the first empty slot without comparing keys.
  for (uint32_t node = 0; node < Size(); ++node) {
    std::size_t slot = Hash(KeyOf(node)) & mask_;
    while (slots_[slot] != kNoNode) slot = (slot + 1) & mask_;
    slots_[slot] = node;
  }
}

}  // namespace skarnwell::rules
