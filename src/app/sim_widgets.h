#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace skarnwell {

// What the player sees of the interface, as the sim lines list it: canvases by sorting order,
// each in the order its widgets are drawn.

// Names of the objects with a button that is interactable and active.
std::vector<std::string> VisibleButtons(platform::Engine& engine);
// Texts of the labels that are active, enabled, not empty and not fully clear.
std::vector<std::string> VisibleTexts(platform::Engine& engine);
// Changes with any of the above and with the fill of any shown image (bars filling).
std::uint64_t InterfaceFingerprint(platform::Engine& engine);

// The first object of that name in the active scene, then the kept one, inactive ones too.
platform::SceneObject* FindObjectAnywhere(platform::Engine& engine, std::string_view name);

}  // namespace skarnwell
