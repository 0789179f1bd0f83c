#include "rules/challenges.h"

#include <array>

namespace skarnwell {

namespace {

// The most turns for the challenge medal, level 1 first.
constexpr std::array<int32_t, 50> kChallengeTurns{
    8,  10, 13, 11, 25, 12, 14, 14, 25, 27,  // area 1
    16, 18, 29, 20, 30, 34, 35, 33, 30, 42,  // area 2
    19, 38, 29, 32, 32, 38, 27, 26, 21, 45,  // area 3
    30, 25, 15, 22, 30, 16, 22, 21, 24, 15,  // area 4
    17, 23, 15, 19, 20, 27, 14, 23, 30, 47,  // area 5
};

}  // namespace

int32_t Challenges::ChallengeTurnsInLevelVerifier(int32_t levelNumber) {
  if (levelNumber < 1 || levelNumber > static_cast<int32_t>(kChallengeTurns.size())) return 0;
  return kChallengeTurns[static_cast<std::size_t>(levelNumber - 1)];
}

bool Challenges::ChallengeCompleteVerifier(int32_t levelTurns, int32_t levelNumber) {
  return levelTurns <= ChallengeTurnsInLevelVerifier(levelNumber);
}

}  // namespace skarnwell
