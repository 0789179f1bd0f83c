#include "rules/solver.h"

#include <algorithm>
#include <vector>

#include "rules/challenges.h"
#include "rules/move_graph.h"
#include "rules/state_packer.h"
#include "rules/state_store.h"
#include "rules/turn.h"

namespace skarnwell::rules {

namespace {

class Search {
 public:
  Search(const Level& level, std::size_t maxStates)
      : level_(level),
        limit_(Challenges::ChallengeTurnsInLevelVerifier(level.levelNumber)),
        packer_(level),
        store_(packer_, std::max<std::size_t>(maxStates, 1)) {}

  SolveReport Run() {
    AddStart();
    std::vector<uint32_t> layer{0};
    for (int16_t turn = 0; !layer.empty() && !Finished(turn); ++turn) {
      std::vector<uint32_t> next;
      if (!ExpandLayer(layer, turn, next)) break;
      layer = std::move(next);
    }
    report_.states = store_.Size();
    if (limit_ > 0 && !filledWithinLimit_) MeasureLostShare();
    return std::move(report_);
  }

 private:
  bool Done() const { return report_.fewestWithTreasure.has_value(); }
  // The lost share needs every turn up to the limit: the states reached at the limit itself
  // (from which only a skill that keeps the turn is left) count, and are lost.
  bool Finished(int16_t turn) const { return Done() && turn > limit_; }

  void AddStart() {
    store_.Add(level_.start, kNoNode, Move{});
    turnOf_.push_back(0);
    won_.push_back(false);
  }

  // Expands the layer's nodes, and those a skill that keeps the turn adds to it; false when the
  // store filled up first.
  bool ExpandLayer(std::vector<uint32_t>& layer, int16_t turn, std::vector<uint32_t>& next) {
    for (std::size_t i = 0; i < layer.size() && !Finished(turn); ++i) {
      // A node a skill reached again within an earlier turn was moved there and expanded then.
      if (turnOf_[layer[i]] != turn) continue;
      Expand(layer[i], turn, layer, next);
      if (store_.Full()) {
        report_.stoppedAtLimit = !Done();
        filledWithinLimit_ = turn <= limit_;
        return false;
      }
    }
    return true;
  }

  void Expand(uint32_t node, int16_t turn, std::vector<uint32_t>& layer,
              std::vector<uint32_t>& next) {
    const State state = store_.StateOf(node, turn);
    const bool linked = turn < limit_;
    if (linked) graph_.Begin(node);
    for (const Move& move : LegalMoves(level_, state)) {
      const TurnResult result = Step(level_, state, move);
      if (Lost(result.state.outcome)) continue;
      const StateStore::Added added = store_.Add(result.state, node, move);
      if (linked) graph_.Link(added.node, result.turnGoesOn);
      if (added.isNew) {
        Keep(added.node, result, layer, next);
      } else if (result.turnGoesOn && turnOf_[added.node] > turn) {
        // Found first as the end of a turn, it is also reached within this one.
        store_.Reparent(added.node, node, move);
        turnOf_[added.node] = turn;
        layer.push_back(added.node);
      }
      if (store_.Full()) return;
    }
  }

  void Keep(uint32_t node, const TurnResult& result, std::vector<uint32_t>& layer,
            std::vector<uint32_t>& next) {
    turnOf_.push_back(result.state.turn);
    const bool won = result.state.outcome == Outcome::won;
    won_.push_back(won);
    if (won) {
      NoteWin(result.state, node);
    } else {
      (result.turnGoesOn ? layer : next).push_back(node);
    }
  }

  void NoteWin(const State& won, uint32_t node) {
    if (!report_.fewest) {
      report_.fewest = won.turn;
      report_.solution = store_.MovesTo(node);
    }
    if (won.chest && !report_.fewestWithTreasure) {
      report_.fewestWithTreasure = won.turn;
      report_.treasureSolution = store_.MovesTo(node);
    }
  }

  void MeasureLostShare() {
    const std::vector<uint8_t> turnsToWin = graph_.TurnsToWin(won_, store_.Size());
    std::size_t inPlay = 0;
    std::size_t lost = 0;
    for (std::size_t node = 0; node < turnsToWin.size(); ++node) {
      if (won_[node] || turnOf_[node] > limit_) continue;
      ++inPlay;
      if (turnsToWin[node] > limit_ - turnOf_[node]) ++lost;
    }
    report_.statesWithinLimit = inPlay;
    report_.lostShare = inPlay > 0 ? double(lost) / double(inPlay) : 0.0;
  }

  const Level& level_;
  const int limit_;
  const StatePacker packer_;
  StateStore store_;
  MoveGraph graph_;
  SolveReport report_;
  std::vector<int16_t> turnOf_;     // by node: the earliest turn it is reached
  std::vector<bool> won_;           // by node
  bool filledWithinLimit_ = false;  // the turns up to the limit were not all searched
};

}  // namespace

SolveReport Solve(const Level& level, std::size_t maxStates) {
  return Search(level, maxStates).Run();
}

}  // namespace skarnwell::rules
