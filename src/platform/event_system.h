#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/object_handle.h"
#include "platform/ui_button.h"

namespace platform {

class Engine;
class PointerHandler;
class Scene;
class SceneObject;

// Routes interface input: the selected widget for key and pad navigation, and pointer events
// (enter, exit, down, click) from the window backend. Pointer events go to every PointerHandler
// on the target object or, if it has none, on its nearest ancestor that has one; handlers that
// are behaviours count only while active and enabled. Destroyed and inactive objects receive
// nothing, and the hovered and selected objects read as nullptr once destroyed.
class EventSystem {
 public:
  explicit EventSystem(Engine& engine) : engine_(engine) {}
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  SceneObject* SelectedObject() const { return selected_.Get(); }
  // nullptr clears the selection.
  void SetSelectedObject(SceneObject* object) { selected_ = ObjectHandle(object); }
  // Follows the selected button's navigation target in `direction`, passing over targets that
  // are inactive or not interactable (through their own target in that direction). True if
  // the selection moved.
  bool Navigate(NavigationDirection direction);
  // Clicks the selected button; true if its handlers ran.
  bool Submit();

  // Sends exit to the previously entered object first. nullptr just leaves it.
  void PointerEnter(SceneObject* object);
  void PointerExit(SceneObject* object);
  void PointerDown(SceneObject* object);
  // Also clicks the object's own Button, after the handlers.
  void PointerClick(SceneObject* object);
  SceneObject* HoveredObject() const { return hovered_.Get(); }

  // The topmost widget under a screen point (pixels, origin bottom-left), or nullptr. Canvases
  // are tried from the highest sorting order down (on a tie the later one first); within one,
  // later siblings and children lie above earlier ones and their parent. A hit needs a
  // RectTransform containing the point and an Image that is a raycast target, a Button or a
  // PointerHandler. Every canvas counts as covering the screen, whatever its render mode.
  SceneObject* RaycastUI(Vector2 screenPoint) const;

 private:
  enum class PointerEvent { Enter, Exit, Down, Click };

  void Deliver(SceneObject& target, PointerEvent event);
  static std::vector<PointerHandler*> ReadyHandlersOn(const SceneObject& object);
  static bool CanReceive(const SceneObject* object);
  static void CollectCanvases(SceneObject& object, std::vector<SceneObject*>& out);
  static SceneObject* HitBelow(SceneObject& object, Vector2 point);
  static bool IsHitTarget(const SceneObject& object, Vector2 point);

  Engine& engine_;
  ObjectHandle selected_;
  ObjectHandle hovered_;
};

}  // namespace platform
