#pragma once

namespace platform {
class Scene;
}

namespace skarnwell {

struct LevelDescription;

// Makes the whole object tree of a level scene from a level file's description, with every
// reference between the behaviours filled in (docs/level-scene.md). "MovingPositions" comes
// before "Hero", so the rows are filed when the hero wakes; "EnemiesMoving" before
// "EnemiesStatic", so movers register first. The animation clips come from LevelResources.
void BuildLevelScene(platform::Scene& scene, const LevelDescription& level);

}  // namespace skarnwell
