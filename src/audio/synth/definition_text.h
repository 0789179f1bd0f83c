#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skarnwell {

// One meaningful line of a sound or music file: `#` comments and blank lines are gone.
struct DefinitionLine {
  int number = 0;
  std::vector<std::string> words;
};

std::vector<DefinitionLine> SplitDefinitionLines(std::string_view text);
std::optional<float> ParseNumber(const std::string& word);
std::optional<std::string> ReadTextFile(const std::string& path);

// Collects `file:line: message` errors for one file.
class ErrorSink {
 public:
  ErrorSink(std::string file, std::vector<std::string>& errors)
      : file_(std::move(file)), errors_(errors) {}

  void Report(int line, std::string_view message);
  bool Failed() const { return failed_; }

 private:
  std::string file_;
  std::vector<std::string>& errors_;
  bool failed_ = false;
};

}  // namespace skarnwell
