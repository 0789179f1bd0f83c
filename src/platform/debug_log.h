#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The game's diagnostics: lines kept in order so tests and the sim command can read them back.
class DebugLog {
 public:
  void Write(std::string_view text) { Append(LogLevel::Info, text); }
  void Warning(std::string_view text) { Append(LogLevel::Warning, text); }
  void Error(std::string_view text) { Append(LogLevel::Error, text); }

  const std::vector<LogLine>& Lines() const { return lines_; }
  // Texts of the lines written since `cursor`; moves the cursor to the end.
  std::vector<std::string> TakeSince(std::size_t& cursor) const;
  // True when some line is exactly `text`.
  bool Contains(std::string_view text) const;
  void Clear() { lines_.clear(); }

  // Mirrors every line to `out` (the app sends them to stderr); nullptr turns it off.
  void SetEcho(std::ostream* out) { echo_ = out; }

 private:
  void Append(LogLevel level, std::string_view text);

  std::vector<LogLine> lines_;
  std::ostream* echo_ = nullptr;
};

}  // namespace platform
