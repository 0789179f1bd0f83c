#pragma once

#include "rules/event.h"
#include "rules/rules_level.h"
#include "rules/state.h"

namespace skarnwell::rules {

// The movers' share of the late stage: each row, then each column, decides which movers must turn
// back and which cannot move; every free mover steps one cell; movers heading for one cell clash
// there and walk back, pushing back a mover that has just entered the cell they return to.
// Returns the mover whose step ended on the hero (he is caught), or -1.
int MoversStep(const Level& level, State& state, EventList& events);

}  // namespace skarnwell::rules
