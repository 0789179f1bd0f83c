#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/math.h"
#include "platform/pointer_input.h"
#include "platform/sdl/input_button.h"
#include "platform/sdl/stick_directions.h"
#include "platform/touch_input.h"

union SDL_Event;
struct SDL_MouseButtonEvent;
struct SDL_MouseMotionEvent;
struct SDL_TouchFingerEvent;
struct _SDL_GameController;

namespace platform {
class Engine;
}

namespace platform::sdl {

// Turns SDL's events into the engine's input: the mouse into pointer events on the widget under
// it, fingers into touches (and taps into pointer events), keys, controller buttons and the left
// stick into pad buttons for the game, window size changes into the engine's screen.
class EventPump {
 public:
  using ButtonHandler = std::function<void(InputButton)>;

  // What the frame loop has to act on.
  struct Requests {
    bool quit = false;
    bool toggleFullscreen = false;
  };

  // `onRelease` hears buttons let go (keys and controller buttons; the stick has none).
  EventPump(Engine& engine, ButtonHandler onButton, ButtonHandler onRelease = {});
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;
  ~EventPump();

  // Handles every waiting event; call once before each frame.
  Requests Poll();
  // Handles one event (tests feed events this way too).
  void Handle(const SDL_Event& event, Requests& requests);
  bool HelpVisible() const { return helpVisible_; }

 private:
  Vector2 ScreenPoint(float x, float y) const;
  void MouseMotion(const SDL_MouseMotionEvent& event);
  void MouseButton(const SDL_MouseButtonEvent& event);
  void Finger(const SDL_TouchFingerEvent& event, TouchPhase phase);
  void Key(int keyCode, bool repeat, Requests& requests);
  void KeyUp(int keyCode);
  void PadDevice(int which, bool added);
  void StickMotion(int which, int axis, int value);

  Engine& engine_;
  PointerInput pointer_;
  ButtonHandler onButton_;
  ButtonHandler onRelease_;
  std::vector<_SDL_GameController*> pads_;
  std::map<int, StickDirections> sticks_;  // by controller
  bool helpVisible_ = false;
};

}  // namespace platform::sdl
