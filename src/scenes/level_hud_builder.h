#pragma once

namespace platform {
class SceneObject;
}

namespace skarnwell {

class LevelResources;
struct LevelDescription;

// The heads-up display "UIGameScene" under the canvas, with every object its UIGameScene refers
// to: one enemy mark per enemy to defeat, the three energy segments, the buttons bound to the
// display's relays.
platform::SceneObject& BuildGameHud(platform::SceneObject& canvas, const LevelDescription& level,
                                    const LevelResources& resources);

}  // namespace skarnwell
