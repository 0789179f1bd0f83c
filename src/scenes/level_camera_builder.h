#pragma once

#include <string>
#include <vector>

namespace skarnwell {

struct LevelSceneParts;

// The camera rig "MainCameraContainer" with "MainCamera", and the parallax layers:
// "ReflectionCamera", "backgroundLayers" (one child per layer) and "foreground", dressed in the
// backdrop of the level's area.
void BuildLevelCamera(LevelSceneParts& parts);

// The area whose backdrop a level shows: 1 to 5, ten levels each; the test level 0 shows the
// first.
int BackdropArea(int levelNumber);

// Every picture the backdrop of `area` (1 to 5) asks for, so the art checks can find them all.
std::vector<std::string> BackdropPictures(int area);

}  // namespace skarnwell
