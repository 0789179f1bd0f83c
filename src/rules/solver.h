#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/move.h"
#include "rules/rules_level.h"

namespace skarnwell::rules {

struct SolveReport {
  // The fewest turns of a win, and of a win that collects the treasure, with their moves.
  std::optional<int> fewest;
  std::vector<Move> solution;
  std::optional<int> fewestWithTreasure;
  std::vector<Move> treasureSolution;
  std::size_t states = 0;  // distinct states kept
  // The search outgrew its limit before it had both answers: what is missing is unknown.
  bool stoppedAtLimit = false;
  // Of the states in play first reached within the challenge limit, the share from which no win
  // within the limit is left; unknown for a level without a limit or a search stopped before it.
  std::optional<double> lostShare;
  std::size_t statesWithinLimit = 0;
};

// Breadth first by turn over the level's states, each kept once (SameFuture) at the earliest turn
// it is reached. Every turn up to the level's challenge limit is searched whole; beyond it the
// search stops when both wins are found, when no state is left, or when `maxStates` states are
// kept.
SolveReport Solve(const Level& level, std::size_t maxStates);

}  // namespace skarnwell::rules
