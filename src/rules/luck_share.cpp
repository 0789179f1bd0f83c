#include "rules/luck_share.h"

#include "rules/turn.h"

namespace skarnwell::rules {

namespace {

// SplitMix64: a full-period 64-bit generator whose whole state is one word, so seeding a playout
// costs nothing (a Mersenne Twister spent more time seeding than the playouts took).
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t operator()() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

 private:
  uint64_t state_;
};

// Skills that keep the turn could in principle be chosen without end when they cost nothing: a
// playout that has made this many moves per allowed turn counts as lost.
constexpr int kMostMovesPerTurn = 16;

bool PlayoutWins(const Level& level, int limit, Random& random) {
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
    Random random(seed + static_cast<uint64_t>(i));
    wins += PlayoutWins(level, limit, random) ? 1 : 0;
  }
  return double(wins) / double(playouts);
}

}  // namespace skarnwell::rules
