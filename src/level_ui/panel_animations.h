#pragma once

#include <string_view>

namespace platform {
class SceneObject;
}

namespace skarnwell {

// Steps the in-level panels share.
namespace panel_kit {

// Restarts the object's animation player (disabled, enabled) and plays `state` from its start, so
// a state already playing begins again.
void RestartAnimation(platform::SceneObject* object, std::string_view state);
// A sound effect with no delay, when the level has its audio manager.
void PlayPanelSound(std::string_view name);

}  // namespace panel_kit
}  // namespace skarnwell
