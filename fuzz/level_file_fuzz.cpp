// Feeds arbitrary text to the level file reader: it must never crash, hang or read out of bounds,
// and every error it reports must point inside the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rules/level_file.h"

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

// The accessors the game uses must agree with each other on every cell.
void CheckConnections(const skarnwell::LevelDescription& description) {
  using skarnwell::MovePositionAt;
  for (int row = 0; row < skarnwell::kBoardRows; ++row) {
    for (int column = 0; column < skarnwell::kBoardColumns; ++column) {
      const auto cell = MovePositionAt(row, column);
      const auto right = description.ConnectionRight(cell);
      const auto left = description.ConnectionLeft(MovePositionAt(row, column + 1));
      const auto down = description.ConnectionDown(cell);
      const auto up = description.ConnectionUp(MovePositionAt(row + 1, column));
      if (column + 1 < skarnwell::kBoardColumns && right.present != left.present) std::abort();
      if (row + 1 < skarnwell::kBoardRows && down.present != up.present) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const skarnwell::LevelFileResult result = skarnwell::ParseLevelFile(text, "fuzz.lvl");
  const int lines = LineCount(text);
  CheckInside(result.errors, lines);
  CheckConnections(result.description);
  return 0;
}
