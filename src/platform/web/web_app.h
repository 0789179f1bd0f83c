#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/input_button.h"
#include "platform/pointer_input.h"
#include "platform/web/draw_buffer.h"
#include "platform/web/host_clock.h"
#include "platform/web/web_audio.h"

namespace platform::web {

// The game in a page: the page's script hands it the canvas size, the input of each animation
// frame and the time since the last one; it runs the engine's frame and lays out what to draw.
// Points are the canvas's pixels from its top-left corner.
class WebApp {
 public:
  using ButtonHandler = std::function<void(InputButton)>;
  enum class Mouse { Move, Down, Up };

  // `clock` is the engine's; `onRelease` hears keys let go; the audio backend is made from
  // `clips`.
  WebApp(std::unique_ptr<Engine> engine, HostClock& clock, ButtonHandler onButton,
         ButtonHandler onRelease, WebAudio::ClipSource clips);

  Engine& GetEngine() { return *engine_; }
  DrawBuffer& Drawing() { return drawing_; }
  WebAudio& Audio() { return *audio_; }

  void Resize(int width, int height);
  void BeginInput() { pointer_.BeginFrame(); }
  void MouseEvent(Mouse kind, float x, float y);
  void FingerEvent(long long finger, TouchPhase phase, float x, float y);
  // A key by SDL's name for it (see platform/key_bindings.h).
  void Key(std::string_view name);
  void KeyRelease(std::string_view name);
  void Frame(double seconds);

 private:
  Vector2 EnginePoint(float x, float y) const;

  std::unique_ptr<Engine> engine_;
  HostClock& clock_;
  ButtonHandler onButton_;
  ButtonHandler onRelease_;
  WebAudio* audio_;  // the engine's audio system owns it
  PointerInput pointer_;
  DrawBuffer drawing_;
};

// Made by the program the page runs (the game), the first time the page starts it.
WebApp& StartWebApp(int width, int height);

}  // namespace platform::web
