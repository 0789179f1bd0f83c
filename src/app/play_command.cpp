#include "app/play_command.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/command_line.h"
#include "app/sim_level_loader.h"
#include "app/synthesised_audio.h"
#include "input/keyboard_controls.h"
#include "platform/engine.h"
#include "platform/persistent_store.h"
#include "platform/process_age.h"
#include "platform/resources.h"
#include "platform/review_service.h"
#include "platform/sdl/mixer_backend.h"
#include "platform/sdl/sdl_app.h"
#include "platform/text_words.h"
#include "progress/save_data.h"

namespace skarnwell {

namespace {

std::vector<std::string> HelpLines() {
  return {"Arrows, W A D / d-pad, stick: step or move the selection",
          "Enter, Space / A: confirm",
          "Escape, Backspace / B: back",
          "U, Z / X: undo",
          "S / Y: skills",
          "Tab (hold) / a shoulder button: every enemy's threats",
          "P / Start: pause",
          "F11: full screen    F1: this help"};
}

}  // namespace

std::string DefaultLevelFile() {
  return std::string(SKARNWELL_DATA_DIR) + "/levels/area1/level01.lvl";
}

std::optional<PlayOptions> ParsePlayOptions(const std::vector<std::string>& args, bool game,
                                            std::string& error) {
  PlayOptions options;
  options.playersProgress = game;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool takesValue = arg == "--frames" || (!game && arg == "--save");
    if (takesValue && i + 1 >= args.size()) {
      error = arg + " needs a value";
      return std::nullopt;
    }
    if (arg == "--frames") {
      const std::string& value = args[++i];
      const auto [end, problem] =
          std::from_chars(value.data(), value.data() + value.size(), options.maxFrames);
      if (problem != std::errc() || end != value.data() + value.size() || options.maxFrames <= 0) {
        error = "--frames needs a number of frames above 0, not " + platform::Quote(value);
        return std::nullopt;
      }
    } else if (takesValue) {
      options.saveFile = args[++i];
    } else if (arg.starts_with("-")) {
      error = "unknown option " + platform::Quote(arg);
      return std::nullopt;
    } else if (game || !options.levelFile.empty()) {
      error = game ? "unexpected argument " + platform::Quote(arg) + " (see skarnwell --help)"
                   : "expected one LEVEL_FILE, not also " + platform::Quote(arg);
      return std::nullopt;
    } else {
      options.levelFile = arg;
    }
  }
  // The game needs no file: it starts at its title screen.
  if (!game && options.levelFile.empty()) {
    error = "expected a LEVEL_FILE";
    return std::nullopt;
  }
  return options;
}

namespace {

// Where this run keeps progress: the player's own file for the game, a designer's `--save FILE`
// for play, else memory only, so trying a level never touches the player's progress.
void OpenProgress(platform::Engine& engine, const PlayOptions& options) {
  platform::PersistentStore& store = engine.Store();
  if (options.playersProgress) {
    store.Open(platform::PersistentStore::DefaultPath(
        std::getenv("SKARNWELL_SAVE"), std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
  } else if (!options.saveFile.empty()) {
    store.Open(options.saveFile);
  }
  // A level on its own gets its progress set up here; the game's title screen does it itself.
  if (!options.playersProgress) SaveData::OnStart(store);
}

int RunWindow(const PlayOptions& play, std::ostream& err) {
  platform::Engine engine(std::make_unique<platform::RealClock>());
  // A refused art or clip file, or a save that fails, must be seen by whoever plays; info lines
  // stay in the log.
  engine.Log().SetEcho(&err, platform::LogLevel::Warning);
  engine.GetResources().SetPixelsWanted(true);
  OpenProgress(engine, play);
  // There is no store to rate the game in: a review request only writes to the log.
  engine.SetReviewService(std::make_unique<platform::DesktopReviewService>(engine.Log()));
  std::string error;
  const bool loaded =
      play.playersProgress ? LoadGame(engine, error) : LoadSimLevel(engine, play.levelFile, error);
  if (!loaded) {
    err << error;
    return kExitUsage;
  }
  platform::sdl::SdlApp::Options options;
  options.helpLines = HelpLines();
  options.maxFrames = play.maxFrames;
  options.icon = engine.GetResources().LoadSprite("Sprites/Hero/Idle");
  if (play.maxFrames > 0) {
    options.onFirstFrameShown = [&err] {
      err << "first frame shown " << std::lround(platform::SecondsSinceProcessStart() * 1000)
          << " ms after the process started\n";
    };
  }
  options.onButton = [&engine](platform::InputButton button) {
    KeyboardControls::HandleKey(engine, GameKeyFor(button));
  };
  options.onRelease = [&engine](platform::InputButton button) {
    KeyboardControls::HandleKeyRelease(engine, GameKeyFor(button));
  };
  platform::sdl::SdlApp app(engine, std::move(options), err);
  app.SetMixerReady(
      [&err](platform::sdl::MixerBackend& mixer) { RegisterSynthesisedAudio(mixer, err); });
  return app.Run();
}

int RunWindowCommand(const std::vector<std::string>& args, bool game, std::ostream& err) {
  std::string error;
  const std::optional<PlayOptions> options = ParsePlayOptions(args, game, error);
  if (!options) {
    err << (game ? "skarnwell: " : "skarnwell play: ") << error << "\n";
    return kExitUsage;
  }
  return RunWindow(*options, err);
}

}  // namespace

int RunGame(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
  return RunWindowCommand(args, true, err);
}

int RunPlay(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
  return RunWindowCommand(args, false, err);
}

}  // namespace skarnwell
