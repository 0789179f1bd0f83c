#include "rules/luck_share.h"

#include <random>

#include "rules/turn.h"

namespace skarnwell::rules {

namespace {

// Skills that keep the turn could in principle be chosen without end when they cost nothing: a
// playout that has made this many moves per allowed turn counts as lost.
constexpr int kMostMovesPerTurn = 16;

bool PlayoutWins(const Level& level, int limit, std::mt19937_64& random) {
  State state = level.start;
  for (int moves = 0; moves < (limit + 1) * kMostMovesPerTurn; ++moves) {
    const MoveList legal = LegalMoves(level, state);
    if (legal.Empty()) return false;
    const Move move = legal[static_cast<int>(random() % static_cast<uint64_t>(legal.Size()))];
    state = Step(level, state, move).state;
    if (state.outcome == Outcome::won) return state.turn <= limit;
    if (state.outcome != Outcome::playing || state.turn >= limit) return false;
  }
  return false;
}

}  // namespace

double LuckShare(const Level& level, int limit, int playouts, uint64_t seed) {
  if (playouts <= 0) return 0.0;
  int wins = 0;
  for (int i = 0; i < playouts; ++i) {
    std::mt19937_64 random(seed + static_cast<uint64_t>(i));
    wins += PlayoutWins(level, limit, random) ? 1 : 0;
  }
  return double(wins) / double(playouts);
}

}  // namespace skarnwell::rules
