/*
 * Pins the turn limits of level challenges with two tables: the limit found for a level, and
 * whether a turn count still meets that limit.
 */
#include "rules/challenges.h"

#include <gtest/gtest.h>

namespace skarnwell {
namespace {

struct LimitCase {
  int32_t level;
  int32_t limit;
};

TEST(ChallengesTest, TurnLimitsFollowTheTableAndAreZeroOutsideTheLevels) {
  const LimitCase cases[] = {{1, 8},   {5, 25},  {10, 27}, {11, 16}, {20, 42},
                             {21, 19}, {30, 45}, {31, 30}, {40, 15}, {41, 17},
                             {49, 30}, {50, 47}, {0, 0},   {51, 0},  {-3, 0}};
  for (const LimitCase& c : cases) {
    EXPECT_EQ(Challenges::ChallengeTurnsInLevelVerifier(c.level), c.limit) << "level " << c.level;
  }
}

struct CompleteCase {
  int32_t turns;
  int32_t level;
  bool complete;
};

TEST(ChallengesTest, ChallengeIsCompleteUpToAndIncludingTheLimit) {
  // A level outside the table has limit 0, so 0 turns count as complete there and 1 does not.
  // Level 1 shows the same edge at its limit of 8: 8 turns pass and 9 fail.
  const CompleteCase cases[] = {{8, 1, true},  {9, 1, false}, {47, 50, true}, {48, 50, false},
                                {0, 0, true},  {1, 0, false}, {0, 51, true},  {1, 51, false},
                                {25, 5, true}, {30, 5, false}};
  for (const CompleteCase& c : cases) {
    EXPECT_EQ(Challenges::ChallengeCompleteVerifier(c.turns, c.level), c.complete)
        << c.turns << " turns in level " << c.level;
  }
}

}  // namespace
}  // namespace skarnwell
