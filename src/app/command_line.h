#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace skarnwell {

// Exit codes of the skarnwell program.
enum ExitCode : int {
  kExitOk = 0,
  kExitInvalid = 1,   // check: some file has errors; solve: some level is not winnable
  kExitUsage = 2,     // bad command line, bad input, or a command not available yet
  kExitTimeout = 3,   // sim: the game did not settle in time
  kExitInternal = 4,  // a fault of the program itself, reported instead of aborting
};

// Dispatches the commands of the skarnwell program; `args` excludes the program name.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace skarnwell
