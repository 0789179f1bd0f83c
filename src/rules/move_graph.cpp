/*
 * Stores a search's moves as one flat list of links and works out how few turns each node is from
 * a win. Begin opens a node's slice of links_ and Link extends it, so a node's links must all be
 * added before the next Begin. TurnsToWin has Reverse turn the links round, then spreads out from
 * the won nodes.
 */
#include "rules/move_graph.h"

#include <algorithm>
#include <deque>

namespace skarnwell::rules {

void MoveGraph::Begin(uint32_t node) {
  if (ranges_.size() <= node) ranges_.resize(std::size_t(node) + 1);
  const auto at = static_cast<uint32_t>(links_.size());
  ranges_[node] = {at, at};
  current_ = node;
}

void MoveGraph::Link(uint32_t to, bool sameTurn) {
  links_.push_back(to | (sameTurn ? kSameTurn : 0u));
  ranges_[current_].end = static_cast<uint32_t>(links_.size());
}

void MoveGraph::Reverse(std::size_t nodes, std::vector<uint32_t>& begin,
                        std::vector<uint32_t>& from) const {
  // A counting sort by target: links to 0, 2 and 2 among three nodes give begin = 0, 1, 1, 3, so
  // node 2's sources are from[1] and from[2]. Each target must be below `nodes`.
  begin.assign(nodes + 1, 0);
  for (uint32_t link : links_) ++begin[(link & ~kSameTurn) + 1];
  for (std::size_t i = 0; i < nodes; ++i) begin[i + 1] += begin[i];
  from.resize(links_.size());
  std::vector<uint32_t> fill(begin.begin(), begin.end() - 1);
  for (uint32_t node = 0; node < ranges_.size(); ++node) {
    for (uint32_t i = ranges_[node].begin; i < ranges_[node].end; ++i) {
      const uint32_t link = links_[i];
      from[fill[link & ~kSameTurn]++] = node | (link & kSameTurn);
    }
  }
}

std::vector<uint8_t> MoveGraph::TurnsToWin(const std::vector<bool>& won, std::size_t nodes) const {
  std::vector<uint32_t> begin;
  std::vector<uint32_t> from;
  Reverse(nodes, begin, from);
  std::vector<uint8_t> turns(nodes, kNever);
  // Breadth first backwards, where a move that keeps the turn costs nothing: it goes to the front.
  std::deque<uint32_t> open;
  for (uint32_t node = 0; node < nodes; ++node) {
    if (node < won.size() && won[node]) {
      turns[node] = 0;
      open.push_back(node);
    }
  }
  while (!open.empty()) {
    const uint32_t node = open.front();
    open.pop_front();
    for (uint32_t i = begin[node]; i < begin[node + 1]; ++i) {
      const uint32_t before = from[i] & ~kSameTurn;
      const bool sameTurn = (from[i] & kSameTurn) != 0;
      const int reached = turns[node] + (sameTurn ? 0 : 1);
      // From 254 turns one more makes 255, which is kNever: dropping it here keeps the cast below
      // from changing the value.
      if (reached >= kNever || reached >= turns[before]) continue;
      turns[before] = static_cast<uint8_t>(reached);
      if (sameTurn) {
        open.push_front(before);
      } else {
        open.push_back(before);
      }
    }
  }
  return turns;
}

}  // namespace skarnwell::rules
