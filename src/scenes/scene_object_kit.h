#pragma once

#include <string>
#include <string_view>

#include "platform/math.h"

namespace platform {
class AnimationPlayer;
class Image;
class RectTransform;
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace platform

namespace skarnwell {

class LevelResources;

// Small steps every scene builder repeats: sprites, players with their clip set, widgets.
namespace scene_kit {

// Effects (sparks, slashes, clashes) draw over every piece of the board, which sort around
// PositionRendererSorting::sortingOrderBase (10000) by their height.
inline constexpr int kEffectsSortingOrder = 10000 + 1000;

// "Enemy" and 3 give "Enemy03": objects of one kind are numbered with at least two digits.
std::string Numbered(std::string_view prefix, int number);

platform::SpriteRenderer& Sprite(platform::SceneObject& object);
// A sprite showing the picture at `path` (docs/art.md lists them).
platform::SpriteRenderer& Sprite(platform::SceneObject& object, std::string_view path);
// A sprite and an animation player playing the clips of set `setName` (none if no file has it).
platform::AnimationPlayer& Animated(platform::SceneObject& object, const LevelResources& resources,
                                    std::string_view setName);
// A child with a sprite and a player of the set.
platform::SceneObject& AnimatedChild(platform::SceneObject& parent, std::string name,
                                     const LevelResources& resources, std::string_view setName);
// An interface element: a rectangle and an image.
platform::Image& Widget(platform::SceneObject& object);
platform::SceneObject& WidgetChild(platform::SceneObject& parent, std::string name);
// An interface element with an image and a player of the set.
platform::SceneObject& AnimatedWidgetChild(platform::SceneObject& parent, std::string name,
                                           const LevelResources& resources,
                                           std::string_view setName);
// A text line under `parent`, as a widget.
platform::TextLabel& TextChild(platform::SceneObject& parent, std::string name);
// An inactive child, for the parts that show only now and then.
platform::SceneObject& HiddenChild(platform::SceneObject& parent, std::string name);

// The object's own parts, for builders that set them up after making it.
platform::RectTransform& RectOf(platform::SceneObject& object);
platform::Image* ImageOf(platform::SceneObject& object);
platform::AnimationPlayer* PlayerOf(platform::SceneObject& object);
// Filling the parent, grown by `grow` (negative: inset); returns the object.
platform::SceneObject& Stretch(platform::SceneObject& object, platform::Vector2 grow = {});
// Pinned to one point of the parent (0..1 fractions), which is also its own pivot, so it keeps
// its size and its distance to that edge at any screen size; returns the object.
platform::SceneObject& Pin(platform::SceneObject& object, platform::Vector2 anchor,
                           platform::Vector2 position, platform::Vector2 size);
// Pictures over buttons or the board must not swallow the clicks meant for them.
platform::SceneObject& Decoration(platform::SceneObject& object);
// The picture of an interface image (data/art/interface.art); returns the object.
platform::SceneObject& Picture(platform::SceneObject& object, std::string_view path);

}  // namespace scene_kit
}  // namespace skarnwell
