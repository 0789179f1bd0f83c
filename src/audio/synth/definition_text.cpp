/*
 * Turns the text of a definition file into numbered lists of words, and offers the number parsing,
 * file reading and error collecting that go with them.
 */
#include "audio/synth/definition_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/data_files.h"
#include "platform/decimal_text.h"

namespace skarnwell {

namespace {

// A comment starts with a `#` that begins a word, so sharps such as "D#4" stay notes.
std::string WithoutComment(const std::string& raw) {
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(raw[i - 1])))) {
      return raw.substr(0, i);
    }
  }
  return raw;
}

}  // namespace

std::vector<DefinitionLine> SplitDefinitionLines(std::string_view text) {
  std::vector<DefinitionLine> lines;
  std::istringstream in{std::string(text)};
  std::string raw;
  // Blank and comment lines are counted too, so the number matches the line in the file when an
  // error is reported.
  for (int number = 1; std::getline(in, raw); ++number) {
    std::istringstream words(WithoutComment(raw));
    DefinitionLine line{number, {}};
    for (std::string word; words >> word;) line.words.push_back(word);
    if (!line.words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<float> ParseNumber(const std::string& word) {
  const std::optional<float> value = platform::ParseDecimal(word);
  // NaN must be stopped here: it compares false with everything, so range checks such as beats <=
  // 0 or beats > 64 would let it through.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<std::string> ReadTextFile(const std::string& path) {
  std::string text;
  if (!platform::ReadWholeFile(path, text)) return std::nullopt;
  return text;
}

void ErrorSink::Report(int line, std::string_view message) {
  errors_.push_back(file_ + ":" + std::to_string(line) + ": " + std::string(message));
  // Kept per sink because the error list is shared and may already hold messages about other
  // files.
  failed_ = true;
}

}  // namespace skarnwell
