#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace skarnwell::rules {

// The moves between the states of a search: for each node it expanded, the nodes its moves reach,
// each marked when the move keeps the turn (a skill that lets the turn go on).
class MoveGraph {
 public:
  static constexpr uint8_t kNever = 0xFF;

  // The Link calls that follow are the moves of `node`, expanded once.
  void Begin(uint32_t node);
  void Link(uint32_t to, bool sameTurn);

  // By node (of the first `nodes`), the fewest turns to one of the `won` nodes along the links,
  // kNever where none is reached or it takes kNever turns or more.
  std::vector<uint8_t> TurnsToWin(const std::vector<bool>& won, std::size_t nodes) const;

 private:
  static constexpr uint32_t kSameTurn = 0x80000000u;

  struct Range {
    uint32_t begin = 0;
    uint32_t end = 0;
  };

  // The links into each node, with the same-turn mark: the search runs backwards from the wins.
  void Reverse(std::size_t nodes, std::vector<uint32_t>& begin, std::vector<uint32_t>& from) const;

  std::vector<Range> ranges_;    // by node; empty for a node never expanded
  std::vector<uint32_t> links_;  // target node, with kSameTurn
  uint32_t current_ = 0;
};

}  // namespace skarnwell::rules
