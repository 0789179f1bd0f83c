#pragma once

namespace skarnwell {

struct LevelSceneParts;

// "Hero": its sprite and player, the effects layer (child 0) and the defeat particles (child 1 ->
// child 0), with the start cell, facing, energy and skill costs of the level.
void BuildLevelHero(LevelSceneParts& parts);

}  // namespace skarnwell
