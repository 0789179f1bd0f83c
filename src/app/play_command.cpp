#include "app/play_command.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "app/command_line.h"
#include "app/sim_level_loader.h"
#include "app/synthesised_audio.h"
#include "input/keyboard_controls.h"
#include "platform/engine.h"
#include "platform/process_age.h"
#include "platform/resources.h"
#include "platform/review_service.h"
#include "platform/sdl/mixer_backend.h"
#include "platform/sdl/sdl_app.h"

namespace skarnwell {

namespace {

using platform::sdl::InputButton;

}  // namespace

GameKey GameKeyFor(InputButton button) {
  switch (button) {
    case InputButton::Up:
      return GameKey::Up;
    case InputButton::Down:
      return GameKey::Down;
    case InputButton::Left:
      return GameKey::Left;
    case InputButton::Right:
      return GameKey::Right;
    case InputButton::South:
      return GameKey::Confirm;
    case InputButton::East:
      return GameKey::Back;
    case InputButton::West:
      return GameKey::Undo;
    case InputButton::North:
      return GameKey::Skills;
    case InputButton::Start:
      return GameKey::Pause;
  }
  return GameKey::Confirm;
}

namespace {

std::vector<std::string> HelpLines() {
  return {"Arrows, W A D / d-pad, stick: step or move the selection",
          "Enter, Space / A: confirm",
          "Escape, Backspace / B: back",
          "U, Z / X: undo",
          "S, Tab / Y: skills",
          "P / Start: pause",
          "F11: full screen    F1: this help"};
}

}  // namespace

int RunPlay(const std::vector<std::string>& arguments, std::ostream&, std::ostream& err) {
  // `--frames N` closes the window after N frames: for smoke tests and start-up timing.
  std::vector<std::string> args;
  int maxFrames = 0;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] != "--frames") {
      args.push_back(arguments[i]);
      continue;
    }
    const std::string value = i + 1 < arguments.size() ? arguments[++i] : "";
    const auto [end, problem] =
        std::from_chars(value.data(), value.data() + value.size(), maxFrames);
    if (problem != std::errc() || end != value.data() + value.size() || maxFrames <= 0) {
      err << "skarnwell play: --frames needs a number of frames above 0\n";
      return kExitUsage;
    }
  }
  if (args.size() > 1) {
    err << "skarnwell play: expected one LEVEL_FILE\n";
    return kExitUsage;
  }
  platform::Engine engine(std::make_unique<platform::RealClock>());
  // A refused art or clip file must be seen by whoever plays; info lines stay in the log.
  engine.Log().SetEcho(&err, platform::LogLevel::Warning);
  engine.GetResources().SetPixelsWanted(true);
  // There is no store to rate the game in: a review request only writes to the log.
  engine.SetReviewService(std::make_unique<platform::DesktopReviewService>(engine.Log()));
  std::string error;
  // No level file: the whole game, from the title screen.
  if (args.empty() ? !LoadGame(engine, error) : !LoadSimLevel(engine, args[0], error)) {
    err << error;
    return kExitUsage;
  }
  platform::sdl::SdlApp::Options options;
  options.helpLines = HelpLines();
  options.maxFrames = maxFrames;
  options.icon = engine.GetResources().LoadSprite("Sprites/Hero/Idle");
  if (maxFrames > 0) {
    options.onFirstFrameShown = [&err] {
      err << "first frame shown " << std::lround(platform::SecondsSinceProcessStart() * 1000)
          << " ms after the process started\n";
    };
  }
  options.onButton = [&engine](InputButton button) {
    KeyboardControls::HandleKey(engine, GameKeyFor(button));
  };
  platform::sdl::SdlApp app(engine, std::move(options), err);
  app.SetMixerReady(
      [&err](platform::sdl::MixerBackend& mixer) { RegisterSynthesisedAudio(mixer, err); });
  return app.Run();
}

}  // namespace skarnwell
