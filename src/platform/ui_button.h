#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/object_handle.h"

namespace platform {

class SceneObject;

enum class NavigationDirection { Up, Down, Left, Right };

// A pressable widget: click handlers and explicit navigation targets for the event system.
class Button : public Component {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  void AddClickHandler(std::function<void()> handler);
  void ClearClickHandlers() { clickHandlers_.clear(); }
  // Calls the handlers in the order added, only while interactable and active in the hierarchy.
  // True if they were called.
  bool Click();

  // nullptr removes the target. A destroyed target reads as nullptr.
  void SetNavigation(NavigationDirection direction, SceneObject* target);
  SceneObject* NavigationTarget(NavigationDirection direction) const;

 private:
  bool interactable_ = true;
  std::vector<std::function<void()>> clickHandlers_;
  std::array<ObjectHandle, 4> navigation_;
};

}  // namespace platform
