#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skarnwell {

// The words of a line of a data file or command, split at spaces and tabs. The views point into
// `line`, so a word's column is its data() minus line.data(), plus one.
std::vector<std::string_view> SplitWords(std::string_view line);

// A word as messages show it: 'word'.
std::string Quote(std::string_view word);

}  // namespace skarnwell
