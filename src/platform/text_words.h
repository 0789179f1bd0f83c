#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The words of a line of a data file or command, split at spaces and tabs. The views point into
// `line`, so a word's column is its data() minus line.data(), plus one.
std::vector<std::string_view> SplitWords(std::string_view line);

// Text as messages show it: control characters and bytes that are not UTF-8 written as \xHH,
// so a message about a damaged file or an odd name stays one readable line. `limit` bytes at
// most, then "...".
std::string Escaped(std::string_view text, std::size_t limit = std::string_view::npos);

// A word as messages show it: 'word', odd bytes escaped.
std::string Quote(std::string_view word);

}  // namespace platform
