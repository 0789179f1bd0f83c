#pragma once

#include <optional>

#include "rules/rules_level.h"
#include "rules/state.h"

namespace skarnwell::rules {

// Where a shooter fires: a static shooter where it faces, a moving shooter along its own `shoots`
// direction; nothing for an enemy that does not shoot (or a moving shooter with `shoots None`).
std::optional<Direction> ShootingDirection(const Level& level, const State& state, int enemy);

// Whether the living, awake shooter has the living hero in its row or column, on the side it
// shoots at, with no obstacle cell, obstacle connection or living enemy in between.
bool HasHeroInLine(const Level& level, const State& state, int enemy);

// Whether any shooter has the hero in line. Every shooter is asked: one that cannot shoot must not
// hide a later one that can.
bool AnyShooterHasHeroInLine(const Level& level, const State& state);

}  // namespace skarnwell::rules
