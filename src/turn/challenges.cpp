#include "turn/challenges.h"

namespace skarnwell {

int32_t Challenges::ChallengeTurnsInLevelVerifier(int32_t /*levelNumber*/) {
  return 0;
}

bool Challenges::ChallengeCompleteVerifier(int32_t /*levelTurns*/, int32_t /*levelNumber*/) {
  return false;
}

}  // namespace skarnwell
