#pragma once

namespace skarnwell {

struct LevelSceneParts;

// The camera rig "MainCameraContainer" with "MainCamera", and the parallax layers:
// "ReflectionCamera", "backgroundLayers" (one child per layer) and "foreground".
void BuildLevelCamera(LevelSceneParts& parts);

}  // namespace skarnwell
