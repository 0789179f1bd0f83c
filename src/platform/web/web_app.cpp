/*
 * Drives the engine from a page, one animation frame at a time. Pointer events are flipped to the
 * engine's bottom-up coordinates and passed to pointer_, while keys go straight to the handlers.
 * Frame then publishes the pointer input, runs the engine and refills the drawing.
 */
#include "platform/web/web_app.h"

#include <utility>

#include "platform/key_bindings.h"

namespace platform::web {

// engine_ is declared before pointer_, so it is already set when pointer_ is built from it.
WebApp::WebApp(std::unique_ptr<Engine> engine, HostClock& clock, ButtonHandler onButton,
               ButtonHandler onRelease, WebAudio::ClipSource clips)
    : engine_(std::move(engine)),
      clock_(clock),
      onButton_(std::move(onButton)),
      onRelease_(std::move(onRelease)),
      pointer_(*engine_) {
  auto audio = std::make_unique<WebAudio>(std::move(clips));
  // Taken before the move below leaves audio empty.
  audio_ = audio.get();
  engine_->Audio().SetBackend(std::move(audio));
}

void WebApp::Resize(int width, int height) {
  if (width > 0 && height > 0) engine_->GetScreen() = {width, height};
}

// The canvas counts pixels from the top; the engine from the bottom.
Vector2 WebApp::EnginePoint(float x, float y) const {
  return {x, static_cast<float>(engine_->GetScreen().height) - y};
}

void WebApp::MouseEvent(Mouse kind, float x, float y) {
  const Vector2 point = EnginePoint(x, y);
  if (kind == Mouse::Move) {
    pointer_.MouseMoved(point);
  } else {
    pointer_.MouseButton(point, kind == Mouse::Down);
  }
}

void WebApp::FingerEvent(long long finger, TouchPhase phase, float x, float y) {
  pointer_.Finger(finger, EnginePoint(x, y), phase);
}

void WebApp::Key(std::string_view name) {
  if (auto button = ButtonForKeyName(name)) onButton_(*button);
}

void WebApp::KeyRelease(std::string_view name) {
  if (auto button = ButtonForKeyName(name)) onRelease_(*button);
}

// Input and elapsed time must be set before RunFrame; audio comes after it, so a clip first played
// in this frame gets its first slice at once.
void WebApp::Frame(double seconds) {
  pointer_.Publish();
  clock_.SetElapsed(seconds);
  engine_->RunFrame();
  audio_->Update();
  drawing_.Fill(BuildDrawList(*engine_));
}

}  // namespace platform::web
