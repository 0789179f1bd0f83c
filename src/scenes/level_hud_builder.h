#pragma once

#include <string>
#include <string_view>

namespace platform {
class SceneObject;
}

namespace skarnwell {

class LevelResources;
struct LevelDescription;

// The heads-up display "UIGameScene" under the canvas, with every object its UIGameScene refers
// to: one enemy mark per enemy to defeat, the three energy segments, the buttons bound to the
// display's relays.
// A corner icon button (UIGeneralButtonCorner) under `parent`, showing `icon` over the corner
// frame; the caller places it and binds its click.
platform::SceneObject& BuildCornerButton(platform::SceneObject& parent, std::string name,
                                         std::string_view icon, const LevelResources& resources);

platform::SceneObject& BuildGameHud(platform::SceneObject& canvas, const LevelDescription& level,
                                    const LevelResources& resources);

}  // namespace skarnwell
