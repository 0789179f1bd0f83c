#include "platform/sdl/sdl_app.h"

#include <SDL.h>

#include <signal.h>

#include <array>
#include <csignal>
#include <cstddef>
#include <utility>

#include "platform/audio_system.h"
#include "platform/engine.h"
#include "platform/persistent_store.h"
#include "platform/sdl/mixer_backend.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/window.h"

namespace platform::sdl {

namespace {

volatile std::sig_atomic_t quitSignal = 0;

// Ctrl+C, a plain kill or a closed terminal end the game as closing its window does, so the
// store's last flush still runs. Installed before SDL starts, which then leaves them alone.
class QuitSignals {
 public:
  QuitSignals() {
    quitSignal = 0;
    struct sigaction action {};
    action.sa_handler = [](int signal) { quitSignal = signal; };
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
      ::sigaction(kSignals[i], &action, &previous_[i]);
    }
  }
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
  ~QuitSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
      ::sigaction(kSignals[i], &previous_[i], nullptr);
    }
  }
  static bool Received() { return quitSignal != 0; }

 private:
  static constexpr std::array<int, 3> kSignals{SIGINT, SIGTERM, SIGHUP};
  std::array<struct sigaction, 3> previous_{};
};

}  // namespace

SdlApp::SdlApp(Engine& engine, Options options, std::ostream& err)
    : engine_(engine), options_(std::move(options)), err_(err) {}

void SdlApp::StartSound() {
  std::unique_ptr<MixerBackend> mixer = MixerBackend::Open(err_);
  if (mixer == nullptr) return;
  if (mixerReady_) mixerReady_(*mixer);
  mixer_ = mixer.get();  // the audio system owns it for as long as the engine lives
  engine_.Audio().SetBackend(std::move(mixer));
}

int SdlApp::Run() {
  const QuitSignals signals;
  SdlContext context;
  Window window;
  std::string error;
  if (!context.Start(error) ||
      !window.Open(options_.title, Window::kDefaultWidth, Window::kDefaultHeight, error)) {
    err_ << error << "\n";
    return 2;
  }
  ReportInvisibleDisplay();
  if (options_.icon != nullptr) window.SetIcon(*options_.icon);
  window.OutputSize(engine_.GetScreen().width, engine_.GetScreen().height);
  StartSound();
  Renderer renderer(window.GetRenderer());
  if (!renderer.TextProblem().empty()) err_ << renderer.TextProblem() << "\n";
  EventPump pump(
      engine_, options_.onButton ? options_.onButton : EventPump::ButtonHandler([](InputButton) {}),
      options_.onRelease);
  RunFrames(window, renderer, pump);
  // As a platform's preferences store does when the application quits: whatever was set since
  // the last save is kept too. A failure is logged (and shown by the log's echo).
  engine_.Store().Flush();
  return 0;
}

void SdlApp::RunFrames(Window& window, Renderer& renderer, EventPump& pump) {
  for (int frame = 0; options_.maxFrames <= 0 || frame < options_.maxFrames; ++frame) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    const EventPump::Requests requests = pump.Poll();
    if (requests.quit || QuitSignals::Received()) return;
    if (requests.toggleFullscreen) window.ToggleFullscreen();
    window.OutputSize(engine_.GetScreen().width, engine_.GetScreen().height);
    engine_.RunFrame();
    if (mixer_ != nullptr) mixer_->Update(engine_.GetTime().TimeSinceStart());
    renderer.SetOverlay(pump.HelpVisible() ? options_.helpLines : std::vector<std::string>{});
    renderer.Draw(engine_);
    SDL_RenderPresent(window.GetRenderer());
    if (frame == 0 && options_.onFirstFrameShown) options_.onFirstFrameShown();
    WaitForNextFrame(frameStart);
  }
}

// With no display SDL may fall back to a driver that draws nowhere; the player should know why
// nothing appears.
void SdlApp::ReportInvisibleDisplay() const {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver != nullptr ? driver : "";
  if (name == "dummy" || name == "offscreen") {
    err_ << "no display: the game runs on the " << name << " video driver and shows nothing\n";
  }
}

// Vsync may be off (software drawing, some drivers): sleep the rest of the frame instead of
// spinning the processor.
void SdlApp::WaitForNextFrame(unsigned long long frameStart) const {
  const int rate = engine_.GetTime().TargetFrameRate() > 0 ? engine_.GetTime().TargetFrameRate()
                                                           : kDefaultFrameRate;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
  const double left = 1.0 / rate - elapsed;
  if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

}  // namespace platform::sdl
