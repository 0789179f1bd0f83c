#include "platform/sdl/event_pump.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/engine.h"
#include "platform/event_system.h"
#include "platform/sdl/button_bindings.h"

namespace platform::sdl {

EventPump::EventPump(Engine& engine, ButtonHandler onButton, ButtonHandler onRelease)
    : engine_(engine), onButton_(std::move(onButton)), onRelease_(std::move(onRelease)) {}

EventPump::~EventPump() {
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
}

EventPump::Requests EventPump::Poll() {
  // Fingers lifted last frame are gone; the rest hold still until they report a move.
  std::erase_if(touches_, [](const auto& entry) {
    return entry.second.phase == TouchPhase::Ended || entry.second.phase == TouchPhase::Canceled;
  });
  for (auto& [finger, touch] : touches_) touch.phase = TouchPhase::Stationary;
  Requests requests;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event, requests);
  PublishTouches();
  return requests;
}

void EventPump::Handle(const SDL_Event& event, Requests& requests) {
  switch (event.type) {
    case SDL_QUIT:
      requests.quit = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        engine_.GetScreen() = {event.window.data1, event.window.data2};
      }
      break;
    case SDL_MOUSEMOTION:
      MouseMotion(event.motion);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      MouseButton(event.button);
      break;
    case SDL_FINGERDOWN:
      Finger(event.tfinger, TouchPhase::Began);
      break;
    case SDL_FINGERMOTION:
      Finger(event.tfinger, TouchPhase::Moved);
      break;
    case SDL_FINGERUP:
      Finger(event.tfinger, TouchPhase::Ended);
      break;
    case SDL_KEYDOWN:
      Key(event.key.keysym.sym, event.key.repeat != 0, requests);
      break;
    case SDL_KEYUP:
      KeyUp(event.key.keysym.sym);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      PadDevice(event.cdevice.which, event.type == SDL_CONTROLLERDEVICEADDED);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (auto button = ButtonBindings::ForPad(event.cbutton.button)) onButton_(*button);
      break;
    case SDL_CONTROLLERBUTTONUP:
      if (auto button = ButtonBindings::ForPad(event.cbutton.button); button && onRelease_) {
        onRelease_(*button);
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      StickMotion(event.caxis.which, event.caxis.axis, event.caxis.value);
      break;
    default:
      break;
  }
}

// SDL counts pixels from the top; the engine from the bottom.
Vector2 EventPump::ScreenPoint(float x, float y) const {
  return {x, static_cast<float>(engine_.GetScreen().height) - y};
}

void EventPump::MouseMoved(Vector2 point) {
  EventSystem& events = engine_.Events();
  SceneObject* hit = events.RaycastUI(point);
  if (hit == events.HoveredObject()) return;
  if (hit != nullptr) {
    events.PointerEnter(hit);
  } else {
    events.PointerExit(events.HoveredObject());
  }
}

void EventPump::MouseMotion(const SDL_MouseMotionEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID) return;
  const Vector2 point = ScreenPoint(static_cast<float>(event.x), static_cast<float>(event.y));
  MouseMoved(point);
  MouseTouch(point, TouchPhase::Moved);
}

void EventPump::MouseButton(const SDL_MouseButtonEvent& event) {
  // Touch screens also send mouse events; fingers are handled on their own.
  if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  const Vector2 point = ScreenPoint(static_cast<float>(event.x), static_cast<float>(event.y));
  MouseMoved(point);
  EventSystem& events = engine_.Events();
  SceneObject* hit = events.RaycastUI(point);
  MouseTouch(point, event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    pressed_ = ObjectHandle(hit);
    if (hit != nullptr) events.PointerDown(hit);
    return;
  }
  // A click needs the press and release on the same widget, as on any desktop.
  if (hit != nullptr && hit == pressed_.Get()) events.PointerClick(hit);
  pressed_ = ObjectHandle();
}

// A drag with the left button held counts as a finger, so desktop players can swipe too.
void EventPump::MouseTouch(Vector2 point, TouchPhase phase) {
  auto held = touches_.find(kMouseFinger);
  const bool down = held != touches_.end() && held->second.phase != TouchPhase::Ended;
  if (phase == TouchPhase::Began || down) UpdateTouch(kMouseFinger, point, phase);
}

void EventPump::UpdateTouch(long long finger, Vector2 point, TouchPhase phase) {
  if (phase == TouchPhase::Began) touchIds_[finger] = nextTouchId_++;
  TouchPoint& touch = touches_[finger];
  // A finger that lands and moves within one frame still reports its landing.
  const bool landedThisFrame = touch.phase == TouchPhase::Began && touch.id == touchIds_[finger];
  touch.id = touchIds_[finger];
  if (!(landedThisFrame && phase == TouchPhase::Moved)) touch.phase = phase;
  touch.position = point;
  if (phase == TouchPhase::Ended) touchIds_.erase(finger);
}

void EventPump::Finger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
  const Screen& screen = engine_.GetScreen();
  const Vector2 point{event.x * static_cast<float>(screen.width),
                      (1.0f - event.y) * static_cast<float>(screen.height)};
  const long long finger = static_cast<long long>(event.fingerId);
  UpdateTouch(finger, point, phase);
  FingerTap(finger, point, phase);
}

// A finger that goes down and up on the same widget taps it.
void EventPump::FingerTap(long long finger, Vector2 point, TouchPhase phase) {
  EventSystem& events = engine_.Events();
  SceneObject* hit = events.RaycastUI(point);
  if (phase == TouchPhase::Began) {
    fingerTargets_[finger] = ObjectHandle(hit);
    if (hit == nullptr) return;
    events.PointerEnter(hit);
    events.PointerDown(hit);
  } else if (phase == TouchPhase::Ended) {
    SceneObject* target = fingerTargets_[finger].Get();
    fingerTargets_.erase(finger);
    if (target == nullptr) return;
    if (hit == target) events.PointerClick(target);
    events.PointerExit(target);
  }
}

void EventPump::Key(int keyCode, bool repeat, Requests& requests) {
  if (repeat) return;
  if (keyCode == SDLK_F11) {
    requests.toggleFullscreen = true;
  } else if (keyCode == SDLK_F1) {
    helpVisible_ = !helpVisible_;
  } else if (auto button = ButtonBindings::ForKey(keyCode)) {
    onButton_(*button);
  }
}

void EventPump::KeyUp(int keyCode) {
  if (auto button = ButtonBindings::ForKey(keyCode); button && onRelease_) onRelease_(*button);
}

void EventPump::StickMotion(int which, int axis, int value) {
  if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  const auto direction = axis == SDL_CONTROLLER_AXIS_LEFTX ? StickDirections::Axis::Horizontal
                                                           : StickDirections::Axis::Vertical;
  if (auto button = sticks_[which].Move(direction, value)) onButton_(*button);
}

void EventPump::PadDevice(int which, bool added) {
  if (added) {
    if (SDL_GameController* pad = SDL_GameControllerOpen(which)) pads_.push_back(pad);
    return;
  }
  SDL_GameController* gone = SDL_GameControllerFromInstanceID(which);
  if (gone == nullptr) return;
  std::erase(pads_, gone);
  sticks_.erase(which);
  SDL_GameControllerClose(gone);
}

void EventPump::PublishTouches() {
  std::vector<TouchPoint> points;
  for (const auto& [finger, touch] : touches_) points.push_back(touch);
  std::sort(points.begin(), points.end(),
            [](const TouchPoint& a, const TouchPoint& b) { return a.id < b.id; });
  engine_.Touch().SetTouches(std::move(points));
}

}  // namespace platform::sdl
