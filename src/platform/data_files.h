#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_path.h"

namespace platform {

// The regular files in `dir` whose names end in `extension` (".anim"), sorted by name so data
// loads the same way everywhere. An unreadable folder gives nothing and sets `error`.
std::optional<std::vector<FilePath>> ListDataFiles(const FilePath& dir, std::string_view extension,
                                                   std::string& error);

// Why a file could not be read.
struct FileProblem {
  enum class Kind { None, Missing, NotRegular, TooLarge, Unreadable };
  Kind kind = Kind::None;
  int errorNumber = 0;  // for Missing and Unreadable
  std::string text;     // "no such file", "a FIFO, not a regular file", "larger than 1 MiB"
};

// Every data file the game reads (string tables, art, clips, sound and music, commands) is far
// below this.
inline constexpr std::size_t kMaxDataFileBytes = 16u << 20;

// The whole of a regular file, read without ever waiting: a FIFO, a device or a folder is
// refused at once, before a byte is read, and so is a file above `maxBytes`.
std::optional<std::string> ReadRegularFile(const FilePath& file, std::size_t maxBytes,
                                           FileProblem& problem);

// The same with the data file cap; false when it cannot be read.
bool ReadWholeFile(const FilePath& file, std::string& bytes);

}  // namespace platform
