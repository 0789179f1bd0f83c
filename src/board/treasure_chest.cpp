#include "board/treasure_chest.h"

namespace skarnwell {

void TreasureChest::Start() {}

void TreasureChest::TreasureChestSetup() {}

void TreasureChest::TreasureChestCollectedVerifier() {}

void TreasureChest::TreasureChestCollectedAnimation(bool /*onSceneStartVerifier*/) {}

void TreasureChest::TreasureChestLostAnimation() {}

void TreasureChest::TreasureChestAnimations(std::string_view /*animationName*/) {}

}  // namespace skarnwell
