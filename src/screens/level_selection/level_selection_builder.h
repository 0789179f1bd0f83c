#pragma once

#include <functional>

namespace platform {
class Scene;
}

namespace skarnwell {

// The scene "LevelSelectionScreen": the area's backdrop, the tabs, the ten level buttons, the
// completion bars, the back button and the loading cover. `levelMade` tells which levels have
// their file yet.
void BuildLevelSelectionScreen(platform::Scene& scene, std::function<bool(int)> levelMade);

}  // namespace skarnwell
