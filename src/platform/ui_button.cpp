/*
 * Runs click handlers from a copy of the list and keeps navigation targets as handles indexed by
 * direction.
 */
#include "platform/ui_button.h"

#include <cstddef>
#include <utility>

#include "platform/scene_object.h"

namespace platform {

void Button::AddClickHandler(std::function<void()> handler) {
  // Calling an empty std::function throws, so none is stored.
  if (handler) clickHandlers_.push_back(std::move(handler));
}

bool Button::Click() {
  SceneObject& owner = Owner();
  if (!interactable_ || owner.IsDestroyed() || !owner.ActiveInHierarchy()) return false;
  // A handler may add or clear handlers, or load a scene that frees this button.
  const auto handlers = clickHandlers_;
  const ObjectHandle self(&owner);
  for (const auto& handler : handlers) {
    handler();
    // With the button gone the rest are skipped; only locals are touched from here, and the click
    // still counts.
    if (!self.IsAllocated()) break;
  }
  return true;
}

void Button::SetNavigation(NavigationDirection direction, SceneObject* target) {
  navigation_[static_cast<std::size_t>(direction)] = ObjectHandle(target);
}

SceneObject* Button::NavigationTarget(NavigationDirection direction) const {
  return navigation_[static_cast<std::size_t>(direction)].Get();
}

}  // namespace platform
