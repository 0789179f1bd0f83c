/*
 * Makes scene objects and gives them the components that drawing, animation and interface layout
 * need. The makers come first: they add the sprite, image, rectangle or player. The placing and
 * dressing helpers then look those components up again, so an object has to be made as a widget or
 * text before it is pinned, stretched or given a picture. Many helpers return the object they were
 * given, which lets builders nest the calls.
 */
#include "scenes/scene_object_kit.h"

#include "platform/engine.h"
#include "platform/resources.h"

#include <utility>

#include "platform/animation_player.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "platform/ui_text.h"
#include "scenes/level_resources.h"

namespace skarnwell::scene_kit {

std::string Numbered(std::string_view prefix, int number) {
  // Pads but never cuts: 7 becomes "07", 10 stays "10" and 123 stays "123". With an empty prefix
  // the digits stand alone.
  std::string digits = std::to_string(number);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return std::string(prefix) + digits;
}

// Reuses a renderer the object already has, so a builder can set a picture, order and colour first
// and call Animated afterwards without getting a second renderer.
platform::SpriteRenderer& Sprite(platform::SceneObject& object) {
  if (auto* renderer = object.GetComponent<platform::SpriteRenderer>()) return *renderer;
  return object.AddComponent<platform::SpriteRenderer>();
}

platform::SpriteRenderer& Sprite(platform::SceneObject& object, std::string_view path) {
  platform::SpriteRenderer& renderer = Sprite(object);
  renderer.SetSprite(object.GetEngine().GetResources().LoadSprite(path));
  return renderer;
}

platform::AnimationPlayer& Animated(platform::SceneObject& object, const LevelResources& resources,
                                    std::string_view setName) {
  // The sprite comes first so that the object has a renderer for the player's clips to show on.
  Sprite(object);
  auto& player = object.AddComponent<platform::AnimationPlayer>();
  player.SetAnimationSet(resources.AnimationSetNamed(setName));
  return player;
}

platform::SceneObject& AnimatedChild(platform::SceneObject& parent, std::string name,
                                     const LevelResources& resources, std::string_view setName) {
  platform::SceneObject& child = parent.CreateChild(std::move(name));
  Animated(child, resources, setName);
  return child;
}

// Adds just what is missing, so calling it again on the same object returns the image it already
// has.
platform::Image& Widget(platform::SceneObject& object) {
  if (object.GetComponent<platform::RectTransform>() == nullptr) {
    object.AddComponent<platform::RectTransform>();
  }
  if (auto* image = object.GetComponent<platform::Image>()) return *image;
  return object.AddComponent<platform::Image>();
}

platform::SceneObject& WidgetChild(platform::SceneObject& parent, std::string name) {
  platform::SceneObject& child = parent.CreateChild(std::move(name));
  Widget(child);
  return child;
}

platform::SceneObject& AnimatedWidgetChild(platform::SceneObject& parent, std::string name,
                                           const LevelResources& resources,
                                           std::string_view setName) {
  platform::SceneObject& child = WidgetChild(parent, std::move(name));
  child.AddComponent<platform::AnimationPlayer>().SetAnimationSet(
      resources.AnimationSetNamed(setName));
  return child;
}

platform::TextLabel& TextChild(platform::SceneObject& parent, std::string name) {
  platform::SceneObject& child = parent.CreateChild(std::move(name));
  // A text gets a rectangle but no image: RectOf, Pin and Stretch work on it, while Picture does
  // not.
  child.AddComponent<platform::RectTransform>();
  return child.AddComponent<platform::TextLabel>();
}

platform::SceneObject& HiddenChild(platform::SceneObject& parent, std::string name) {
  platform::SceneObject& child = parent.CreateChild(std::move(name));
  child.SetActive(false);
  return child;
}

platform::RectTransform& RectOf(platform::SceneObject& object) {
  // Dereferenced without a check: the object must come from Widget, TextChild or another maker
  // that adds a rectangle.
  return *object.GetComponent<platform::RectTransform>();
}

platform::Image* ImageOf(platform::SceneObject& object) {
  return object.GetComponent<platform::Image>();
}

platform::AnimationPlayer* PlayerOf(platform::SceneObject& object) {
  return object.GetComponent<platform::AnimationPlayer>();
}

platform::SceneObject& Pin(platform::SceneObject& object, platform::Vector2 anchor,
                           platform::Vector2 position, platform::Vector2 size) {
  platform::RectTransform& rect = RectOf(object);
  rect.SetAnchor(anchor);
  // Pivot and anchor are the same point, so with anchor {0, 1} the position is the distance from
  // the parent's top left corner to the object's own top left corner.
  rect.SetPivot(anchor);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return object;
}

platform::SceneObject& Stretch(platform::SceneObject& object, platform::Vector2 grow) {
  platform::RectTransform& rect = RectOf(object);
  // With the anchors on opposite corners the size delta is added to the parent's size: {-4, -4}
  // leaves a margin of 2 on every side.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition({});
  rect.SetSizeDelta(grow);
  return object;
}

platform::SceneObject& Decoration(platform::SceneObject& object) {
  // An object without an image passes through unchanged.
  if (platform::Image* image = ImageOf(object)) image->SetRaycastTarget(false);
  return object;
}

platform::SceneObject& Picture(platform::SceneObject& object, std::string_view path) {
  // Needs an image on the object, as Widget gives it.
  ImageOf(object)->SetSprite(object.GetEngine().GetResources().LoadSprite(path));
  return object;
}

}  // namespace skarnwell::scene_kit
