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

  // Mirrors every line of `least` or worse to `out` (the window sends warnings and errors to
  // stderr, so a refused data file is seen); nullptr turns it off.
  void SetEcho(std::ostream* out, LogLevel least = LogLevel::Info) {
    echo_ = out;
    echoLeast_ = least;
  }

 private:
  void Append(LogLevel level, std::string_view text);

  std::vector<LogLine> lines_;
  std::ostream* echo_ = nullptr;
  LogLevel echoLeast_ = LogLevel::Info;
};

}  // namespace platform
