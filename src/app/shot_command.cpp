/*
 * Turns a command line into a single PNG of the game. Arguments are parsed first, then a
 * SimSession plays the script on the virtual clock, and the engine's state at the end is drawn to
 * the file. The stop time, language, screen size and pixel setting go onto the engine before the
 * session runs, because the scene is loaded and played inside Run. Parse and save errors come back
 * as strings that RunShot prints, while a failed session passes on its own exit code and no
 * picture is written.
 */
#include "app/shot_command.h"

#include <charconv>
#include <sstream>

#include "app/command_line.h"
#include "app/sim_options.h"
#include "app/sim_script.h"
#include "app/sim_session.h"
#include "platform/localization.h"
#include "platform/resources.h"
#include "platform/sdl/png_shot.h"
#include "platform/text_words.h"

namespace skarnwell {

namespace {

constexpr int kLargestSide = 8192;

// Each number must fill its whole side of the 'x': "1280x720" gives 1280 and 720, but "1280x" has
// no second number and "1x2x3" stops at the next 'x' before the end. On false, width may already
// hold the new value, so the options must then be dropped.
bool ParseSize(const std::string& text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto first = std::from_chars(begin, begin + x, width);
  auto second = std::from_chars(begin + x + 1, end, height);
  return first.ec == std::errc{} && first.ptr == begin + x && second.ec == std::errc{} &&
         second.ptr == end && width > 0 && height > 0 && width <= kLargestSide &&
         height <= kLargestSide;
}

// Takes one "--name value" pair; false with `error` set on a bad or missing value.
bool TakeOption(const std::string& name, const std::string& value, ShotOptions& options,
                std::string& error) {
  if (name == "--out") {
    options.outFile = value;
  } else if (name == "--commands") {
    options.commandsFile = value;
  } else if (name == "--at") {
    if (!ParseSimSeconds(value, options.atSeconds)) {
      error = "--at needs seconds from 0 to " + std::to_string(kLongestWaitSeconds) + ", not " +
              platform::Quote(value);
    }
  } else if (name == "--set") {
    // Handing sim's parser a two-word command line keeps one set of rules for KEY=VALUE. Appending
    // keeps repeated settings in command-line order.
    const auto set = ParseSimOptions({"--set", value}, error);
    if (set) {
      options.storeSets.insert(options.storeSets.end(), set->storeSets.begin(),
                               set->storeSets.end());
    }
  } else if (name == "--size") {
    if (!ParseSize(value, options.width, options.height)) {
      error = "--size needs WIDTHxHEIGHT, not " + platform::Quote(value);
    }
  } else {
    error = "unknown option " + platform::Quote(name);
  }
  // Success is read off `error`, so it must be empty on entry.
  return error.empty();
}

}  // namespace

std::optional<ShotOptions> ParseShotOptions(const std::vector<std::string>& args,
                                            std::string& error) {
  error.clear();
  ShotOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("--", 0) != 0) {
      if (!options.levelFile.empty()) error = "expected one LEVEL_FILE";
      options.levelFile = arg;
    } else if (i + 1 >= args.size()) {
      error = arg + " needs a value";
    } else {
      // The next word is taken whatever it looks like: "--out --at" names a file "--at". The
      // result can be ignored because `error` is tested just below.
      TakeOption(arg, args[++i], options, error);
    }
    if (!error.empty()) return std::nullopt;
  }
  // Without a level file the game runs from its title screen, so menus can be shot too.
  if (options.outFile.empty()) error = "expected --out FILE.png";
  if (!error.empty()) return std::nullopt;
  return options;
}

int RunShot(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
  std::string error;
  auto options = ParseShotOptions(args, error);
  if (!options) {
    err << "skarnwell shot: " << error << "\n";
    return kExitUsage;
  }
  std::istringstream commands;
  if (!options->commandsFile.empty() && !OpenScript(options->commandsFile, commands, err)) {
    return kExitUsage;
  }
  std::ostream discard(nullptr);  // the state lines are sim's business
  SimOptions sim;
  sim.levelFile = options->levelFile;
  sim.storeSets = options->storeSets;
  // The session writes to `discard` and `err` while it runs, so both must outlive it.
  SimSession session(sim, discard, err);
  if (options->atSeconds >= 0) session.StopAt(options->atSeconds);
  // The language the title screen would pick from the stored setting; a bad index is refused
  // with a log line and leaves the default.
  for (const auto& [key, value] : options->storeSets) {
    if (key == "LocData") session.GetEngine().Strings().SelectLocale(value);
  }
  platform::Engine& engine = session.GetEngine();
  // Swipe lengths are a share of the screen width, so the size matters to the script as well as to
  // the drawing.
  engine.GetScreen() = {options->width, options->height};
  engine.GetResources().SetPixelsWanted(true);
  engine.Log().SetEcho(&err, platform::LogLevel::Warning);  // refused art or clip files
  const int result = session.Run(commands, options->commandsFile);
  if (result != kExitOk) return result;
  const double now = engine.GetTime().TimeSinceStart();
  // A script may end before the asked time: with --at 5 and a clock at 3.2, another 1.8 seconds
  // run here. The default of -1 never passes this test, which leaves the settled game as the
  // picture.
  if (options->atSeconds > now) engine.RunFor(options->atSeconds - now);
  std::string warning;
  if (!platform::sdl::PngShot::Save(engine, options->outFile, error, warning)) {
    err << "skarnwell shot: " << error << "\n";
    return kExitUsage;
  }
  if (!warning.empty()) err << "skarnwell shot: " << warning << "\n";
  return kExitOk;
}

}  // namespace skarnwell
