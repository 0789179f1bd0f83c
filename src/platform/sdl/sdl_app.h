#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/sdl/event_pump.h"
#include "platform/sprite.h"

namespace platform {
class Engine;
}

namespace platform::sdl {

class MixerBackend;
class Renderer;
class Window;

// The windowed game: opens the window and the mixer, then runs the engine's frames on its clock
// at the target frame rate until the window closes.
class SdlApp {
 public:
  static constexpr int kDefaultFrameRate = 60;

  struct Options {
    std::string title = "Skarnwell";
    std::vector<std::string> helpLines;  // what F1 shows
    EventPump::ButtonHandler onButton;
    EventPump::ButtonHandler onRelease;       // a key or controller button let go
    int maxFrames = 0;                        // above 0: stop after that many frames (smoke tests)
    std::function<void()> onFirstFrameShown;  // e.g. to time start-up
    const Sprite* icon = nullptr;             // the window's picture on the desktop
  };

  SdlApp(Engine& engine, Options options, std::ostream& err);

  // 0 when the player closed the window, or SIGINT, SIGTERM or SIGHUP asked the game to end (the
  // store is flushed then); 2 when no window could be opened.
  int Run();
  // Called after every mixer start, so samples can be registered before the first frame.
  void SetMixerReady(std::function<void(MixerBackend&)> ready) { mixerReady_ = std::move(ready); }

 private:
  void StartSound();
  void ReportInvisibleDisplay() const;
  void RunFrames(Window& window, Renderer& renderer, EventPump& pump);
  void WaitForNextFrame(unsigned long long frameStart) const;

  Engine& engine_;
  Options options_;
  std::ostream& err_;
  std::function<void(MixerBackend&)> mixerReady_;
  MixerBackend* mixer_ = nullptr;
};

}  // namespace platform::sdl
