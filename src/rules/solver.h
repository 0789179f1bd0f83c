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
};

// Breadth first by turn over the level's states, each kept once (SameFuture). Stops when both
// wins are found, when no state is left, or when `maxStates` states are kept.
SolveReport Solve(const Level& level, std::size_t maxStates);

}  // namespace skarnwell::rules
