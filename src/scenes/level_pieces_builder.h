#pragma once

namespace skarnwell {

struct LevelSceneParts;

// The goal pedestal, the treasure chest, the stun spark, the shared projectile and the three
// scene effects.
void BuildLevelPieces(LevelSceneParts& parts);

// "EnemiesMoving" (first, so movers register before static enemies), "EnemiesStatic",
// "Firewalls", "EnergySources" and "Portals" with what the level file puts in them.
void BuildLevelOccupants(LevelSceneParts& parts);

}  // namespace skarnwell
