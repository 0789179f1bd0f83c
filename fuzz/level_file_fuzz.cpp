// Feeds arbitrary text to the level file reader: it must never crash, hang or read out of bounds,
// and every error it reports must point inside the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "scenes/level_file.h"

namespace {

int LineCount(std::string_view text) {
  int lines = 1;
  for (const char c : text) lines += c == '\n';
  return lines;
}

void CheckInside(const std::vector<skarnwell::LevelError>& errors, int lines) {
  for (const skarnwell::LevelError& error : errors) {
    if (error.line < 1 || error.line > lines || error.col < 1 || error.message.empty()) {
      std::abort();
    }
    (void)error.Describe("fuzz.lvl");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const skarnwell::LevelFileResult result = skarnwell::ParseLevelFile(text, "fuzz.lvl");
  const int lines = LineCount(text);
  CheckInside(result.errors, lines);
  CheckInside(skarnwell::UnsupportedYet(result.description), lines);
  return 0;
}
