#pragma once

namespace skarnwell {

struct LevelSceneParts;

// "MovingPositions" with its 45 cells in row-major order, their links, connections, obstacle
// marks, camera focus points and input buttons. Cells outside the level stay inactive.
void BuildLevelBoard(LevelSceneParts& parts);

}  // namespace skarnwell
