/*
 * Turns navigation, submit and pointer input into selection changes, button clicks and handler
 * calls, and finds the interface object under a screen point. The pointer methods take the object
 * they concern and pass the event to Deliver, which climbs the parents until some object has
 * handlers ready. RaycastUI only finds a target and sends nothing. Handlers may free objects or
 * move the pointer, so state is set before they are called and handles are checked afterwards.
 */
#include "platform/event_system.h"

#include <algorithm>

#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/pointer_handler.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"

namespace platform {

// Follows the targets past buttons that are inactive or not interactable. If A points to B, which
// is off, and B to C, then C is selected; if B points back to A, the search ends and the selection
// stays as it was.
bool EventSystem::Navigate(NavigationDirection direction) {
  SceneObject* current = SelectedObject();
  const Button* button = current != nullptr ? current->GetComponent<Button>() : nullptr;
  if (button == nullptr) return false;
  // Remembers the way so far: targets may point round in a circle.
  std::vector<const SceneObject*> passed{current};
  for (SceneObject* target = button->NavigationTarget(direction); target != nullptr;) {
    if (std::find(passed.begin(), passed.end(), target) != passed.end()) return false;
    const Button* next = target->GetComponent<Button>();
    if (next == nullptr) return false;
    if (target->ActiveInHierarchy() && next->Interactable()) {
      SetSelectedObject(target);
      return true;
    }
    passed.push_back(target);
    target = next->NavigationTarget(direction);
  }
  return false;
}

bool EventSystem::Submit() {
  SceneObject* current = SelectedObject();
  Button* button = current != nullptr ? current->GetComponent<Button>() : nullptr;
  return button != nullptr && button->Click();
}

// Null means that the pointer is over nothing, so only the previous object hears of it. An object
// that cannot receive events is ignored, and the hover stays where it was.
void EventSystem::PointerEnter(SceneObject* object) {
  SceneObject* previous = HoveredObject();
  if (object == previous) return;
  if (object != nullptr && !CanReceive(object)) return;
  // Set first: a handler may move the pointer on again.
  hovered_ = ObjectHandle(object);
  if (previous != nullptr) Deliver(*previous, PointerEvent::Exit);
  // The Exit handlers may have moved the hover or freed the object, so it is compared with the
  // current hover before it is used.
  if (object != nullptr && HoveredObject() == object) Deliver(*object, PointerEvent::Enter);
}

void EventSystem::PointerExit(SceneObject* object) {
  if (object == nullptr) return;
  // The hover is cleared even when the object can no longer receive the event, and before its
  // handlers run.
  if (object == HoveredObject()) hovered_.Reset();
  if (CanReceive(object)) Deliver(*object, PointerEvent::Exit);
}

void EventSystem::PointerDown(SceneObject* object) {
  if (CanReceive(object)) Deliver(*object, PointerEvent::Down);
}

// Handlers run before the button. They may sit on a parent, but the Button is looked for on the
// object itself only. The handle is taken first because a handler may free the object.
void EventSystem::PointerClick(SceneObject* object) {
  if (!CanReceive(object)) return;
  const ObjectHandle target(object);
  Deliver(*object, PointerEvent::Click);
  if (!target.IsAllocated()) return;
  if (auto* button = object->GetComponent<Button>()) button->Click();
}

// The nearest object with ready handlers takes the event and its parents do not see it. An object
// whose handlers are all switched off is passed over like one with none.
void EventSystem::Deliver(SceneObject& target, PointerEvent event) {
  for (SceneObject* object = &target; object != nullptr; object = object->Parent()) {
    const std::vector<PointerHandler*> handlers = ReadyHandlersOn(*object);
    if (handlers.empty()) continue;
    // A handler may load a scene, which frees the object and its other handlers.
    const ObjectHandle receiver(object);
    for (PointerHandler* handler : handlers) {
      if (!receiver.IsAllocated()) return;
      switch (event) {
        case PointerEvent::Enter:
          handler->OnPointerEnter();
          break;
        case PointerEvent::Exit:
          handler->OnPointerExit();
          break;
        case PointerEvent::Down:
          handler->OnPointerDown();
          break;
        case PointerEvent::Click:
          handler->OnPointerClick();
          break;
      }
    }
    return;
  }
}

// Handlers that are not behaviours have no enabled state to test, so they are kept.
std::vector<PointerHandler*> EventSystem::ReadyHandlersOn(const SceneObject& object) {
  std::vector<PointerHandler*> handlers = object.GetComponents<PointerHandler>();
  std::erase_if(handlers, [](PointerHandler* handler) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(handler);
    return behaviour != nullptr && !behaviour->IsActiveAndEnabled();
  });
  return handlers;
}

bool EventSystem::CanReceive(const SceneObject* object) {
  return object != nullptr && !object->IsDestroyed() && object->ActiveInHierarchy();
}

// Equal orders go to the canvas collected last, so a kept scene's canvas comes before the active
// scene's. Collected as A (0), B (5), C (5), they are tried as C, B, A; the sort must be stable to
// keep C before B.
SceneObject* EventSystem::RaycastUI(Vector2 screenPoint) const {
  std::vector<SceneObject*> canvases;
  for (Scene* scene : {&engine_.ActiveScene(), &engine_.KeptScene()}) {
    for (std::size_t i = 0; i < scene->RootCount(); ++i) CollectCanvases(*scene->Root(i), canvases);
  }
  // Later canvases first on equal orders.
  std::reverse(canvases.begin(), canvases.end());
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const SceneObject* a, const SceneObject* b) {
                     return a->GetComponent<Canvas>()->SortingOrder() >
                            b->GetComponent<Canvas>()->SortingOrder();
                   });
  for (SceneObject* canvas : canvases) {
    if (SceneObject* hit = HitBelow(*canvas, screenPoint)) return hit;
  }
  return nullptr;
}

// An inactive object cuts off its whole subtree, so testing ActiveSelf on the way down from the
// root is enough.
void EventSystem::CollectCanvases(SceneObject& object, std::vector<SceneObject*>& out) {
  if (object.IsDestroyed() || !object.ActiveSelf()) return;
  if (object.GetComponent<Canvas>() != nullptr) out.push_back(&object);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectCanvases(*object.Child(i), out);
}

// Children are tried from last to first and before their parent, so the deepest hit of the last
// matching child wins. They are tried even when the point lies outside the parent's own rectangle.
SceneObject* EventSystem::HitBelow(SceneObject& object, Vector2 point) {
  for (std::size_t i = object.ChildCount(); i-- > 0;) {
    SceneObject& child = *object.Child(i);
    // A nested canvas is tried on its own, in its sorting order.
    if (child.IsDestroyed() || !child.ActiveSelf() || child.GetComponent<Canvas>() != nullptr) {
      continue;
    }
    if (SceneObject* hit = HitBelow(child, point)) return hit;
  }
  return IsHitTarget(object, point) ? &object : nullptr;
}

// An image that takes raycasts counts even without a button or handler, so it covers what lies
// behind it.
bool EventSystem::IsHitTarget(const SceneObject& object, Vector2 point) {
  const auto* rect = object.GetComponent<RectTransform>();
  if (rect == nullptr || !rect->ScreenRect().Contains(point)) return false;
  const auto* image = object.GetComponent<Image>();
  return (image != nullptr && image->RaycastTarget()) || object.GetComponent<Button>() != nullptr ||
         object.GetComponent<PointerHandler>() != nullptr;
}

}  // namespace platform
