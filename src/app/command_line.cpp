/*
 * Turns the program's arguments into one call of a command's run function and returns its exit
 * code. The first argument alone picks the path: none or `--frames` starts the game, the help and
 * version words print to `out`, and anything else is looked up in a constant table. The help text
 * is built from the same table, while the call itself is chosen by name in the chain that ends
 * RunCommandLine.
 */
#include "app/command_line.h"

#include <array>
#include <iostream>
#include <string_view>

#include "app/check_command.h"
#include "app/play_command.h"
#include "app/shot_command.h"
#include "app/sim_session.h"
#include "app/solve_command.h"
#include "platform/text_words.h"

namespace skarnwell {

namespace {

struct Command {
  std::string_view name;
  std::string_view synopsis;
  std::string_view summary;
  // When false, the command still appears in the help but is refused with kExitUsage.
  bool available;
};

// Help lists the entries in this order. A new command needs an entry here and a branch of the same
// name in RunCommandLine.
constexpr std::array kCommands{
    Command{"play", "play LEVEL_FILE [--frames N] [--save FILE]",
            "open one level file in the window (progress kept only with --save)", true},
    Command{"sim",
            "sim [LEVEL_FILE] [--save FILE] [--set KEY=VALUE]... [--commands FILE] "
            "[--levels FOLDER]",
            "run a level (none: the game from its title) with no window, driven by commands", true},
    Command{"check", "check LEVEL_FILE...", "validate level files", true},
    Command{"solve", "solve LEVEL_FILE... [--json] [--jobs N] [--max-states N]",
            "prove levels winnable and find their fewest turns", true},
    Command{"shot",
            "shot [LEVEL_FILE] --out FILE.png [--commands FILE] [--at SECONDS] [--size WxH] "
            "[--set KEY=VALUE]...",
            "render a level (none: the game's screens) to PNG without a display", true},
};

void PrintHelp(std::ostream& out) {
  out << "Skarnwell: a turn-based puzzle game.\n\n"
         "usage: skarnwell [--help | --version]\n"
         "       skarnwell [--frames N]    start the game at the title screen (--frames: close "
         "after N)\n";
  for (const Command& command : kCommands) {
    out << "       skarnwell " << command.synopsis << "\n"
        << "           " << command.summary << "\n";
  }
}

// The match is exact and case-sensitive. The pointer refers into kCommands, so it stays valid for
// the whole run; null means no such command.
const Command* FindCommand(std::string_view name) {
  for (const Command& command : kCommands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // `--frames` is an option of the game, not a command, so the arguments go on whole for RunGame
  // to parse.
  if (args.empty() || args[0] == "--frames") return RunGame(args, out, err);
  const std::string& first = args[0];
  if (first == "--help" || first == "-h" || first == "help") {
    PrintHelp(out);
    return kExitOk;
  }
  if (first == "--version") {
    out << "skarnwell " << SKARNWELL_VERSION << "\n";
    return kExitOk;
  }
  const Command* command = FindCommand(first);
  if (command == nullptr) {
    err << "skarnwell: unknown " << (first.starts_with("-") ? "option " : "command ")
        << platform::Quote(first) << " (see skarnwell --help)\n";
    return kExitUsage;
  }
  if (!command->available) {
    err << "skarnwell " << command->name << ": not available yet\n";
    return kExitUsage;
  }
  // Drops the command name: `check a.lvl b.lvl` passes on {a.lvl, b.lvl}, and a bare `sim` passes
  // an empty list. The empty case returned above, so begin() + 1 is valid.
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command->name == "check") return RunCheck(rest, out, err);
  if (command->name == "sim") return RunSim(rest, std::cin, out, err);
  if (command->name == "play") return RunPlay(rest, out, err);
  if (command->name == "shot") return RunShot(rest, out, err);
  if (command->name == "solve") return RunSolve(rest, out, err);
  return kExitOk;
}

}  // namespace skarnwell
