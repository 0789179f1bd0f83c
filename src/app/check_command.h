#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace skarnwell {

// `skarnwell check LEVEL_FILE...`: prints "FILE: ok" on `out` for each valid file and every error
// of the others on `err` as "file:line:col: message", including what the game cannot play yet.
// Returns 0 when all files are valid, 1 when some are not, 2 for a bad command line.
int RunCheck(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);

}  // namespace skarnwell
