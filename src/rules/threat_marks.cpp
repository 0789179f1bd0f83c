#include "rules/threat_marks.h"

#include <algorithm>

#include "rules/enemy_types.h"
#include "rules/event.h"
#include "rules/turn.h"

namespace skarnwell::rules {

namespace {

CellSet Bit(Cell cell) {
  return CellSet{1} << cell;
}

// The level as the probes for one enemy see it: no portal carries the hero off the cell asked
// about, and every other moving shooter holds its fire (which changes nothing of how it walks).
Level ProbeLevel(const Level& level, int enemy) {
  Level probe = level;
  probe.portalTwin.fill(kNoCell);
  for (int i = 0; i < probe.enemyCount; ++i) {
    if (i != enemy && IsMovingShooter(probe.enemies[i].type)) probe.enemies[i].shoots = false;
  }
  return probe;
}

// The state the probes for one enemy start from: every other static kind is stunned through the
// whole phase, so it strikes nowhere but still stands where it stands, blocking as before.
State ProbeState(const Level& level, const State& state, int enemy) {
  State probe = state;
  for (int i = 0; i < probe.enemyCount; ++i) {
    EnemyState& other = probe.enemies[i];
    if (i != enemy && other.alive && !IsMoving(level.enemies[i].type)) {
      other.stun = std::max<int8_t>(other.stun, 3);
    }
  }
  return probe;
}

// Whether `enemy` defeats a hero who ends his turn on `cell`: Step plays a step from the cell onto
// itself (a loop the probe level gets for this one question), so whatever stands there falls as it
// would under a hero arriving from anywhere, and the enemy phase runs with him there.
bool DefeatsThere(Level& probe, const State& start, int enemy, Cell cell) {
  BoardCell& board = probe.board[cell];
  const auto up = static_cast<int>(Direction::up);
  const Cell neighbour = board.neighbour[up];
  const bool connected = board.connected[up];
  board.neighbour[up] = cell;
  board.connected[up] = true;
  State here = start;
  here.hero.cell = cell;
  const TurnResult turn = Step(probe, here, Move::Step(Direction::up));
  board.neighbour[up] = neighbour;
  board.connected[up] = connected;
  return Lost(turn.state.outcome) && DefeatedBy(turn.events) == enemy;
}

CellSet EnemyCells(const Level& level, const State& state, int enemy) {
  Level probe = ProbeLevel(level, enemy);
  const State start = ProbeState(level, state, enemy);
  CellSet cells = 0;
  for (int c = 0; c < kMaxCells; ++c) {
    const auto cell = static_cast<Cell>(c);
    if (level.At(cell).active && DefeatsThere(probe, start, enemy, cell)) cells |= Bit(cell);
  }
  return cells;
}

void MarkDeadlyMoves(const Level& level, const State& state, ThreatMarks& marks) {
  for (const Move& move : LegalMoves(level, state)) {
    if (!Lost(Step(level, state, move).state.outcome)) continue;
    if (move.kind == Move::Kind::step) {
      marks.deadlySteps |= Bit(level.At(state.hero.cell).StepTowards(move.direction));
    } else {
      marks.deadlyTargets[static_cast<int>(move.skill)] |= Bit(move.target);
    }
  }
}

}  // namespace

ThreatMarks ThreatMarksOf(const Level& level, const State& state) {
  ThreatMarks marks;
  if (state.outcome != Outcome::playing || !state.hero.alive) return marks;
  for (int i = 0; i < state.enemyCount; ++i) {
    if (!state.enemies[i].alive) continue;
    marks.byEnemy[i] = EnemyCells(level, state, i);
    marks.all |= marks.byEnemy[i];
  }
  MarkDeadlyMoves(level, state, marks);
  return marks;
}

}  // namespace skarnwell::rules
