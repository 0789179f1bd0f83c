#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "rules/move.h"

namespace skarnwell {

// `skarnwell solve LEVEL_FILE... [--json] [--jobs N] [--max-states N] [--skills N]`: proves each
// level winnable or not with the rules kernel and prints its fewest wins as sim commands. Returns 0
// when every level is winnable, 1 when one is not (or its search outgrew --max-states), 2 on a bad
// command line or level file.
int RunSolve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The sim command lines that give the move: "swipe left", or for a skill the panel, the pick,
// the tap on its target and the confirmation, one a line.
std::string SimCommandFor(const rules::Move& move);

}  // namespace skarnwell
