#include "rules/solver.h"

#include <algorithm>
#include <array>
#include <vector>

#include "rules/state_packer.h"
#include "rules/turn.h"

namespace skarnwell::rules {

namespace {

constexpr uint32_t kNoNode = 0xFFFFFFFF;

// The states found so far, each packed once, with the move that first reached it.
class StateStore {
 public:
  StateStore(const StatePacker& packer, std::size_t maxStates)
      : packer_(packer), words_(packer.Words()), maxStates_(maxStates) {
    Rehash(1024);
  }

  std::size_t Size() const { return parents_.size(); }
  bool Full() const { return Size() >= maxStates_; }

  // Adds the state unless it is known; its node, or kNoNode when it was known already.
  uint32_t Add(const State& state, uint32_t parent, Move move) {
    std::array<uint64_t, StatePacker::kMaxWords> key{};
    packer_.Pack(state, key);
    std::size_t slot = Hash(key.data()) & mask_;
    while (slots_[slot] != kNoNode) {
      if (std::equal(key.begin(), key.begin() + words_, KeyOf(slots_[slot]))) return kNoNode;
      slot = (slot + 1) & mask_;
    }
    const auto node = static_cast<uint32_t>(Size());
    slots_[slot] = node;
    keys_.insert(keys_.end(), key.begin(), key.begin() + words_);
    parents_.push_back(parent);
    moves_.push_back(move);
    if (Size() * 2 > slots_.size()) Rehash(slots_.size() * 2);
    return node;
  }

  State StateOf(uint32_t node, int16_t turn) const {
    return packer_.Unpack({KeyOf(node), static_cast<std::size_t>(words_)}, turn);
  }

  std::vector<Move> MovesTo(uint32_t node) const {
    std::vector<Move> moves;
    for (; parents_[node] != kNoNode; node = parents_[node]) moves.push_back(moves_[node]);
    std::reverse(moves.begin(), moves.end());
    return moves;
  }

 private:
  const uint64_t* KeyOf(uint32_t node) const { return keys_.data() + std::size_t(node) * words_; }

  std::size_t Hash(const uint64_t* key) const {
    uint64_t hash = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < words_; ++i) {
      hash ^= key[i];
      hash *= 0xBF58476D1CE4E5B9ull;
      hash ^= hash >> 31;
    }
    return static_cast<std::size_t>(hash);
  }

  void Rehash(std::size_t capacity) {
    slots_.assign(capacity, kNoNode);
    mask_ = capacity - 1;
    for (uint32_t node = 0; node < Size(); ++node) {
      std::size_t slot = Hash(KeyOf(node)) & mask_;
      while (slots_[slot] != kNoNode) slot = (slot + 1) & mask_;
      slots_[slot] = node;
    }
  }

  const StatePacker& packer_;
  int words_;
  std::size_t maxStates_;
  std::vector<uint64_t> keys_;
  std::vector<uint32_t> parents_;
  std::vector<Move> moves_;
  std::vector<uint32_t> slots_;
  std::size_t mask_ = 0;
};

struct Search {
  const Level& level;
  StateStore& store;
  SolveReport& report;

  bool Done() const { return report.fewestWithTreasure.has_value(); }

  void NoteWin(const State& won, uint32_t node) {
    if (!report.fewest) {
      report.fewest = won.turn;
      report.solution = store.MovesTo(node);
    }
    if (won.chest && !report.fewestWithTreasure) {
      report.fewestWithTreasure = won.turn;
      report.treasureSolution = store.MovesTo(node);
    }
  }

  bool MidTurn(std::size_t node) const { return node < midTurn.size() && midTurn[node]; }

  // Every successor of a state still in play; wins are noted, lost states dropped (only an undo
  // leaves them). A skill that lets the turn go on is expanded at once within the same turn, and
  // its node is skipped when its layer comes round.
  void Expand(uint32_t node, int16_t turn) {
    const State state = store.StateOf(node, turn);
    if (state.outcome != Outcome::playing) return;
    for (const Move& move : LegalMoves(level, state)) {
      const TurnResult result = Step(level, state, move);
      const Outcome outcome = result.state.outcome;
      if (outcome != Outcome::playing && outcome != Outcome::won) continue;
      const uint32_t added = store.Add(result.state, node, move);
      if (added != kNoNode && outcome == Outcome::won) NoteWin(result.state, added);
      if (Done() || store.Full()) return;
      if (added != kNoNode && result.turnGoesOn) {
        if (midTurn.size() <= added) midTurn.resize(added + 1, false);
        midTurn[added] = true;
        Expand(added, turn);
        if (Done() || store.Full()) return;
      }
    }
  }

  std::vector<bool> midTurn;  // by node: reached by a skill within a turn
};

}  // namespace

SolveReport Solve(const Level& level, std::size_t maxStates) {
  const StatePacker packer(level);
  StateStore store(packer, std::max<std::size_t>(maxStates, 1));
  SolveReport report;
  Search search{level, store, report, {}};
  store.Add(level.start, kNoNode, Move{});
  // Nodes are kept in the order found, so each turn's states follow the previous turn's.
  std::size_t turnBegin = 0;
  for (int16_t turn = 0; turnBegin < store.Size() && !search.Done(); ++turn) {
    const std::size_t turnEnd = store.Size();
    for (std::size_t node = turnBegin; node < turnEnd && !search.Done(); ++node) {
      if (!search.MidTurn(node)) search.Expand(static_cast<uint32_t>(node), turn);
      if (store.Full() && !search.Done()) {
        report.stoppedAtLimit = true;
        report.states = store.Size();
        return report;
      }
    }
    turnBegin = turnEnd;
  }
  report.states = store.Size();
  return report;
}

}  // namespace skarnwell::rules
