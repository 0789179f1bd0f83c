/*
 * Drains SDL's event queue once a frame and passes each event on by type. Poll brackets the loop
 * with BeginFrame and Publish, so mouse and finger events are gathered in pointer_ and published
 * together after the queue is empty. Buttons take a shorter path: the callbacks run at once,
 * inside Poll. Quit and fullscreen wishes go back to the caller in Requests, while the engine's
 * screen size, which positions depend on, is written directly.
 */
#include "platform/sdl/event_pump.h"

#include <SDL.h>

#include <utility>

#include "platform/engine.h"
#include "platform/sdl/button_bindings.h"

namespace platform::sdl {

EventPump::EventPump(Engine& engine, ButtonHandler onButton, ButtonHandler onRelease)
    : engine_(engine),
      pointer_(engine),
      onButton_(std::move(onButton)),
      onRelease_(std::move(onRelease)) {}

EventPump::~EventPump() {
  // PadDevice takes a controller out of pads_ before closing it, so none is closed twice here.
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
}

EventPump::Requests EventPump::Poll() {
  pointer_.BeginFrame();
  Requests requests;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event, requests);
  pointer_.Publish();
  return requests;
}
void EventPump::Handle(const SDL_Event& event, Requests& requests) {
  switch (event.type) {
    case SDL_QUIT:
      requests.quit = true;
      break;
    case SDL_WINDOWEVENT:
      // SDL sends this event for a resize by the user and for one made by the program. Pointer
      // events later in the same queue are already converted with the new height.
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
      // SDL's `which` is a device index when a controller is added but an instance id when it is
      // removed, so PadDevice must know which case it has.
      PadDevice(event.cdevice.which, event.type == SDL_CONTROLLERDEVICEADDED);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      // onButton_ is called unchecked and so must hold a function; onRelease_ may be empty, which
      // is why releases test it first.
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
  // On a screen 720 high, SDL's y of 20 becomes 700.
  return {x, static_cast<float>(engine_.GetScreen().height) - y};
}

void EventPump::MouseMotion(const SDL_MouseMotionEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID) return;
  pointer_.MouseMoved(ScreenPoint(static_cast<float>(event.x), static_cast<float>(event.y)));
}

void EventPump::MouseButton(const SDL_MouseButtonEvent& event) {
  // Touch screens also send mouse events; fingers are handled on their own.
  if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  pointer_.MouseButton(ScreenPoint(static_cast<float>(event.x), static_cast<float>(event.y)),
                       event.type == SDL_MOUSEBUTTONDOWN);
}

void EventPump::Finger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
  const Screen& screen = engine_.GetScreen();
  // SDL gives finger positions as fractions of the window: on 1280 by 720, (0.25, 0.25) becomes
  // (320, 540).
  const Vector2 point{event.x * static_cast<float>(screen.width),
                      (1.0f - event.y) * static_cast<float>(screen.height)};
  pointer_.Finger(static_cast<long long>(event.fingerId), point, phase);
}

void EventPump::Key(int keyCode, bool repeat, Requests& requests) {
  // A held key sends repeats; acting on them would flip the help or fullscreen back and forth.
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
  // The first motion of a controller creates its entry in sticks_. Each controller keeps its own
  // state, so two sticks do not disturb each other.
  if (auto button = sticks_[which].Move(direction, value)) onButton_(*button);
}

void EventPump::PadDevice(int which, bool added) {
  if (added) {
    if (SDL_GameController* pad = SDL_GameControllerOpen(which)) pads_.push_back(pad);
    return;
  }
  SDL_GameController* gone = SDL_GameControllerFromInstanceID(which);
  if (gone == nullptr) return;
  // Both lists drop the controller before it is closed, so the destructor does not meet a dead
  // pointer.
  std::erase(pads_, gone);
  sticks_.erase(which);
  SDL_GameControllerClose(gone);
}

}  // namespace platform::sdl
