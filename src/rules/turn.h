#pragma once

#include "rules/event.h"
#include "rules/move.h"
#include "rules/rules_level.h"
#include "rules/state.h"

namespace skarnwell::rules {

struct TurnResult {
  State state;
  EventList events;
};

// How an enemy's fire wall tiles look: they burn while it is awake, burn low while it is stunned,
// and go out when it is defeated. `none` for an enemy that owns no fire walls.
enum class FirewallPhase : uint8_t { none, burning, low, out };
FirewallPhase FirewallPhaseOf(const Level& level, const State& state, int enemy);

// The orders the player may give in `state`: none once the level is won or lost (only an undo).
MoveList LegalMoves(const Level& level, const State& state);

// One whole turn: the hero's move, the end of his turn, the goal, and the enemy phase. `move` must
// be one of LegalMoves(level, state).
TurnResult Step(const Level& level, const State& state, Move move);

// The state an undo returns to when a turn was taken back and `previous` is the newest turn kept:
// the hero looks the way the turn recorded (its last side facing). The pedestal, once opened,
// closes only when the tally falls below the goal, so a level that asks for no defeats keeps it
// open even back at the start.
State AfterUndo(const Level& level, State previous);

}  // namespace skarnwell::rules
