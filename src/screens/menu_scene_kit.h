#pragma once

#include <string>
#include <string_view>

#include "platform/math.h"

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace skarnwell {

class LevelResources;
class UILoadingScreen;

// The parts the menu scenes share: camera, night backdrop, canvas, buttons, loading cover and
// saving icon.
namespace menu_kit {

// The height of a text menu entry and of a choice, in canvas units: the least side of any
// button on a menu, so the canvas scale keeps it a finger's width on a phone.
inline constexpr float kMenuEntryHeight = 44;

// "AudioManager", with the game's sounds.
void BuildAudio(platform::Scene& scene);
// "MainCamera": the same pixel-perfect view the levels use, so the interface scales alike.
platform::SceneObject& BuildCamera(platform::Scene& scene);
// An area's night backdrop under `parent`: child 0 the sky colour's plane, children 1..7 the
// layers "Sprites/Backgrounds/AreaNN/backgroundAreaNNLayer01" ... "Layer05".
void BuildBackdropLayers(platform::SceneObject& parent);
// Gives children 1..7 of the layers object the pictures of `area`.
void DressBackdropLayers(platform::SceneObject& layers, int area);
// The layer paths, in child order 1..7.
std::string BackdropLayerPath(int area, int child);
// "UICanvas" with its scaler and its MenuLayout.
platform::SceneObject& BuildCanvas(platform::Scene& scene);

// Centred on a point of the parent (0..1 fractions), at a fixed size in canvas units.
platform::SceneObject& Place(platform::SceneObject& object, platform::Vector2 anchor,
                             platform::Vector2 position, platform::Vector2 size);
// A bare rectangle filling the parent: groups widgets without catching the pointer.
platform::SceneObject& Frame(platform::SceneObject& parent, std::string name);
// A picture that lets clicks through to what lies under it.
platform::SceneObject& Image(platform::SceneObject& parent, std::string name,
                             std::string_view picture);
// A text menu entry (UIGeneralButton) labelled from `table`.
platform::SceneObject& MenuButton(platform::SceneObject& parent, std::string name,
                                  const LevelResources& resources, std::string_view table,
                                  std::string_view key);
// A corner icon button (UIGeneralButtonCorner) showing `icon`.
platform::SceneObject& CornerButton(platform::SceneObject& parent, std::string name,
                                    const LevelResources& resources, std::string_view icon);
// A line of text bound to `table` and `key`, white.
platform::SceneObject& Label(platform::SceneObject& parent, std::string name,
                             std::string_view table, std::string_view key);
// The scene's loading cover, last on the canvas so it lies over everything.
UILoadingScreen& BuildLoadingScreen(platform::SceneObject& canvas, const LevelResources& resources);
// The saving icon in the lower right corner; returns the icon object.
platform::SceneObject& BuildSavingIndicator(platform::SceneObject& canvas,
                                            const LevelResources& resources);

}  // namespace menu_kit
}  // namespace skarnwell
