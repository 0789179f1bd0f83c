/*
 * Keeps each line in memory whatever its level, then copies it to the echo stream if one is set
 * and the level is high enough.
 */
#include "platform/debug_log.h"

#include <algorithm>

namespace platform {

void DebugLog::Append(LogLevel level, std::string_view text) {
  lines_.push_back({level, std::string(text)});
  if (echo_ != nullptr && level >= echoLeast_) {
    // Indexed by the value of LogLevel, so the order must match the enum.
    static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
    *echo_ << kPrefix[static_cast<int>(level)] << text << '\n';
  }
}

std::vector<std::string> DebugLog::TakeSince(std::size_t& cursor) const {
  std::vector<std::string> texts;
  // Starting at the smaller value keeps a cursor from before a Clear within range.
  for (std::size_t i = std::min(cursor, lines_.size()); i < lines_.size(); ++i) {
    texts.push_back(lines_[i].text);
  }
  cursor = lines_.size();
  return texts;
}

bool DebugLog::Contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& line) { return line.text == text; });
}

}  // namespace platform
