#pragma once

#include <cstdint>

#include "rules/rules_level.h"

namespace skarnwell::rules {

inline constexpr int kLuckPlayouts = 1000;
inline constexpr uint64_t kLuckSeed = 20261225;

// Of `playouts` games of legal moves chosen at random (each move as likely as the others, no
// undo), the share won within `limit` turns. Playout i draws from a generator seeded with
// seed + i, so the share is the same on every run and machine.
double LuckShare(const Level& level, int limit, int playouts = kLuckPlayouts,
                 uint64_t seed = kLuckSeed);

}  // namespace skarnwell::rules
