/*
 * Keeps one touch record per finger, with the mouse as an extra finger, and sends pointer events
 * to the widget under the point. A frame runs BeginFrame, then the events, then Publish. Records
 * outlive the frame, so a resting finger is still reported without new events.
 */
#include "platform/pointer_input.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/event_system.h"

namespace platform {

void PointerInput::BeginFrame() {
  // Lifted touches must go before the loop below, which would otherwise turn them into resting
  // ones.
  std::erase_if(touches_, [](const auto& entry) {
    return entry.second.phase == TouchPhase::Ended || entry.second.phase == TouchPhase::Canceled;
  });
  for (auto& [finger, touch] : touches_) touch.phase = TouchPhase::Stationary;
}

void PointerInput::Hover(Vector2 point) {
  EventSystem& events = engine_.Events();
  SceneObject* hit = events.RaycastUI(point);
  // Moving about within one widget ends here, so it is not entered again.
  if (hit == events.HoveredObject()) return;
  if (hit != nullptr) {
    events.PointerEnter(hit);
  } else {
    events.PointerExit(events.HoveredObject());
  }
}

void PointerInput::MouseMoved(Vector2 point) {
  Hover(point);
  MouseTouch(point, TouchPhase::Moved);
}

void PointerInput::MouseButton(Vector2 point, bool down) {
  Hover(point);
  EventSystem& events = engine_.Events();
  SceneObject* hit = events.RaycastUI(point);
  MouseTouch(point, down ? TouchPhase::Began : TouchPhase::Ended);
  if (down) {
    pressed_ = ObjectHandle(hit);
    if (hit != nullptr) events.PointerDown(hit);
    return;
  }
  // A click needs the press and release on the same widget, as on any desktop.
  if (hit != nullptr && hit == pressed_.Get()) events.PointerClick(hit);
  // Cleared on every release, clicked or not, so one press gives at most one click.
  pressed_ = ObjectHandle();
}

// A drag with the left button held counts as a finger, so desktop players can swipe too.
void PointerInput::MouseTouch(Vector2 point, TouchPhase phase) {
  // Without a held button there is no touch, so plain mouse movement is only hover.
  auto held = touches_.find(kMouseFinger);
  const bool down = held != touches_.end() && held->second.phase != TouchPhase::Ended;
  if (phase == TouchPhase::Began || down) UpdateTouch(kMouseFinger, point, phase);
}

void PointerInput::UpdateTouch(long long finger, Vector2 point, TouchPhase phase) {
  // Each landing takes a higher id, even when the backend reuses its finger number.
  if (phase == TouchPhase::Began) touchIds_[finger] = nextTouchId_++;
  TouchPoint& touch = touches_[finger];
  // A finger that lands and moves within one frame still reports its landing.
  const bool landedThisFrame = touch.phase == TouchPhase::Began && touch.id == touchIds_[finger];
  touch.id = touchIds_[finger];
  if (!(landedThisFrame && phase == TouchPhase::Moved)) touch.phase = phase;
  touch.position = point;
  // Only the id goes now; the record stays until the next BeginFrame, so Publish can still report
  // the lift.
  if (phase == TouchPhase::Ended) touchIds_.erase(finger);
}

void PointerInput::Finger(long long finger, Vector2 point, TouchPhase phase) {
  UpdateTouch(finger, point, phase);
  FingerTap(finger, point, phase);
}

// A finger that goes down and up on the same widget taps it.
void PointerInput::FingerTap(long long finger, Vector2 point, TouchPhase phase) {
  EventSystem& events = engine_.Events();
  SceneObject* hit = events.RaycastUI(point);
  if (phase == TouchPhase::Began) {
    fingerTargets_[finger] = ObjectHandle(hit);
    if (hit == nullptr) return;
    events.PointerEnter(hit);
    events.PointerDown(hit);
  } else if (phase == TouchPhase::Ended) {
    // The target is the widget the finger landed on; sliding does not change it. It gets its exit
    // even when the finger lifts elsewhere, to match the enter.
    SceneObject* target = fingerTargets_[finger].Get();
    fingerTargets_.erase(finger);
    if (target == nullptr) return;
    if (hit == target) events.PointerClick(target);
    events.PointerExit(target);
  }
}

void PointerInput::Publish() {
  std::vector<TouchPoint> points;
  for (const auto& [finger, touch] : touches_) points.push_back(touch);
  // The map is ordered by finger number, not by age: if finger 7 lands before finger 2, sorting by
  // id puts 7 first.
  std::sort(points.begin(), points.end(),
            [](const TouchPoint& a, const TouchPoint& b) { return a.id < b.id; });
  engine_.Touch().SetTouches(std::move(points));
}

}  // namespace platform
