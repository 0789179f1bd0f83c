#pragma once

// The game's undo history as the tests replay it: the state at each turn's end is kept; a skill
// that lets the turn go on changes only the state in play, and an undo goes back past its whole
// turn (after a defeat: back to that turn's start; before the first turn ends: to the start).

#include <vector>

#include "rules/turn.h"

namespace rules_test {

class TurnHistory {
 public:
  explicit TurnHistory(const skarnwell::rules::State& start) : kept_{start}, now_(start) {}

  const skarnwell::rules::State& Now() const { return now_; }

  void Play(const skarnwell::rules::TurnResult& turn) {
    now_ = turn.state;
    if (!turn.turnGoesOn && !Lost()) kept_.push_back(now_);
  }

  void Undo(const skarnwell::rules::Level& level) {
    if (!Lost() && kept_.size() > 1) kept_.pop_back();
    // At the start with nothing used there is nothing to take back.
    if (kept_.size() > 1 || !(now_ == kept_.back())) {
      now_ = skarnwell::rules::AfterUndo(level, kept_.back());
    }
  }

 private:
  // A lost turn is never kept: its undo goes back to where the turn began.
  bool Lost() const { return skarnwell::rules::Lost(now_.outcome); }

  std::vector<skarnwell::rules::State> kept_;
  skarnwell::rules::State now_;
};

}  // namespace rules_test
