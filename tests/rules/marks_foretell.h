#pragma once

// The threat marks against the turns they foretell: every order on offer in a state must end as
// ThreatMarksOf says (a losing order marked as such, a defeat by the enemies on a cell marked for
// the enemy that did it, every mover's step onto a cell marked for it).

#include <gtest/gtest.h>

#include <string>

#include "kernel_json.h"
#include "rules/enemy_lookup.h"
#include "rules/enemy_types.h"
#include "rules/threat_marks.h"
#include "rules/turn.h"

namespace rules_test {

namespace rules = skarnwell::rules;
using rules::Cell;

inline bool LostByEnemies(rules::Outcome outcome) {
  return outcome == rules::Outcome::defeatedEarly || outcome == rules::Outcome::defeatedLate;
}

// Every order on offer in `state` ends as the marks foretold.
inline void ExpectMarksForetell(const skarnwell::rules::Level& level,
                                const skarnwell::rules::State& state, const std::string& where) {
  const rules::ThreatMarks marks = rules::ThreatMarksOf(level, state);
  for (const rules::Move& move : rules::LegalMoves(level, state)) {
    const rules::TurnResult turn = rules::Step(level, state, move);
    const rules::Outcome outcome = turn.state.outcome;
    const bool lost = rules::Lost(outcome);
    const bool isStep = move.kind == rules::Move::Kind::step;
    const Cell onto = isStep ? level.At(state.hero.cell).StepTowards(move.direction) : move.target;
    const rules::CellSet deadly =
        isStep ? marks.deadlySteps : marks.deadlyTargets[static_cast<int>(move.skill)];
    ASSERT_EQ(rules::Holds(deadly, onto), lost) << where << ", order onto " << int(onto);
    if (!isStep || outcome == rules::Outcome::defeatedByMove) continue;
    // Where the turn leaves the hero (a portal carries him on), the enemies' marks say whether
    // they defeat him, and whose mark it is.
    const Cell landed = turn.state.hero.cell;
    const bool crossedPortal = landed != onto;
    if (!crossedPortal || rules::EnemyOn(state, onto) < 0) {
      ASSERT_EQ(rules::Holds(marks.all, landed), LostByEnemies(outcome))
          << where << ", step onto " << int(onto);
    }
    if (LostByEnemies(outcome)) {
      ASSERT_TRUE(rules::Holds(marks.byEnemy[rules::DefeatedBy(turn.events)], landed))
          << where << ", enemy " << rules::DefeatedBy(turn.events) << " at " << int(landed);
      continue;
    }
    if (outcome != rules::Outcome::playing || rules::EnemyOn(state, onto) >= 0 || crossedPortal) {
      continue;
    }
    // A step that touches no enemy leaves the movers' ways as they were: each lands on a cell
    // marked for it, but for the open goal, where a hero wins before any enemy acts.
    for (int i = 0; i < state.enemyCount; ++i) {
      const Cell to = turn.state.enemies[i].cell;
      const bool winsThere = to == level.goal && state.goalOpen;
      if (turn.state.enemies[i].alive && IsMoving(level.enemies[i].type) &&
          to != state.enemies[i].cell && !winsThere) {
        ASSERT_TRUE(rules::Holds(marks.byEnemy[i], to))
            << where << ", mover " << i << " onto " << CellJson(to) << " from "
            << KernelJson(level, state).dump();
      }
    }
  }
}

}  // namespace rules_test
