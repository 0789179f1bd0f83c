/*
 * Compares and hashes states. SameFuture and FutureHash belong together: states equal under
 * SameFuture must hash alike, so a field may enter the hash only if SameFuture compares it too.
 * Full equality adds the turn and the remaining hero fields.
 */
#include "rules/state.h"

#include <algorithm>

namespace skarnwell::rules {

namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

// The product wraps modulo 2^64, and the result depends on the order of the calls.
void Mix(uint64_t& hash, uint64_t value) {
  hash = (hash ^ value) * kFnvPrime;
}

bool SameEnemies(const State& a, const State& b) {
  // Equal counts come first so that both ranges have the same length; slots past enemyCount are
  // ignored.
  return a.enemyCount == b.enemyCount &&
         std::equal(a.enemies.begin(), a.enemies.begin() + a.enemyCount, b.enemies.begin());
}

}  // namespace

bool State::operator==(const State& other) const {
  return SameFuture(*this, other) && turn == other.turn && hero == other.hero;
}

bool SameFuture(const State& a, const State& b) {
  return a.hero.cell == b.hero.cell && a.hero.energy == b.hero.energy &&
         a.hero.alive == b.hero.alive && a.hero.skill == b.hero.skill &&
         a.hero.spark == b.hero.spark && SameEnemies(a, b) &&
         a.sourcesCollected == b.sourcesCollected && a.chest == b.chest &&
         a.projectile == b.projectile && a.defeated == b.defeated && a.goalOpen == b.goalOpen &&
         a.outcome == b.outcome;
}

std::size_t FutureHash(const State& state) {
  uint64_t hash = kFnvOffset;
  const HeroState& hero = state.hero;
  Mix(hash, hero.cell | uint64_t(hero.energy) << 8 | uint64_t(hero.alive) << 16 |
                uint64_t(hero.skill) << 24 | uint64_t(hero.spark) << 32);
  for (int i = 0; i < state.enemyCount; ++i) {
    const EnemyState& enemy = state.enemies[i];
    Mix(hash, enemy.cell | uint64_t(enemy.facing) << 8 | uint64_t(enemy.alive) << 16 |
                  uint64_t(uint8_t(enemy.stun)) << 24 | uint64_t(enemy.stationed) << 32);
  }
  // With up to 45 sources this mask can need 45 bits, so it gets a step of its own.
  Mix(hash, state.sourcesCollected);
  // The defeat tally takes 16 bits, 24 to 39, so goalOpen starts at bit 40.
  Mix(hash, uint64_t(state.chest) | uint64_t(state.projectile.cell) << 8 |
                uint64_t(state.projectile.heading) << 16 |
                uint64_t(uint16_t(state.defeated)) << 24 | uint64_t(state.goalOpen) << 40 |
                uint64_t(state.outcome) << 48);
  return static_cast<std::size_t>(hash);
}

}  // namespace skarnwell::rules
