#pragma once

#include "rules/event.h"
#include "rules/move.h"
#include "rules/rules_level.h"
#include "rules/state.h"

namespace skarnwell::rules {

// A stun spark, and a lightning strike that leaves the hero out of any line of fire and off an
// open goal, do not end the turn: the hero acts again in `state`, and an undo takes back the whole
// turn they belong to (the history is kept at turn ends only).
struct TurnResult {
  State state;
  EventList events;
  bool turnGoesOn = false;
};

// How an enemy's fire wall tiles look: they burn while it is awake, burn low while it is stunned,
// and go out when it is defeated. `none` for an enemy that owns no fire walls.
enum class FirewallPhase : uint8_t { none, burning, low, out };
FirewallPhase FirewallPhaseOf(const Level& level, const State& state, int enemy);

// The orders the player may give in `state`: none once the level is won or lost (only an undo).
MoveList LegalMoves(const Level& level, const State& state);

// One whole turn: the hero's move, the end of his turn, the goal, and the enemy phase; or a skill
// that lets the turn go on. `move` must be one of LegalMoves(level, state).
TurnResult Step(const Level& level, const State& state, Move move);

// The state an undo returns to when a turn was taken back and `previous` is the newest turn kept:
// the hero looks the way the turn recorded (its last side facing). The pedestal, once opened,
// closes only when the tally falls below the goal, so a level that asks for no defeats keeps it
// open even back at the start.
State AfterUndo(const Level& level, State previous);

}  // namespace skarnwell::rules
