#pragma once

#include <cstdint>

namespace skarnwell {

// The challenge medal's turn limits per level.
class Challenges {
 public:
  // The most turns in which the level may be won for the challenge medal; 0 outside 1..50.
  static int32_t ChallengeTurnsInLevelVerifier(int32_t levelNumber);
  // True when levelTurns is at most the level's limit.
  static bool ChallengeCompleteVerifier(int32_t levelTurns, int32_t levelNumber);
};

}  // namespace skarnwell
