#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The regular files in `dir` whose names end in `extension` (".anim"), sorted by name so data
// loads the same way everywhere. An unreadable folder gives nothing and sets `error`.
std::optional<std::vector<std::filesystem::path>> ListDataFiles(const std::filesystem::path& dir,
                                                                std::string_view extension,
                                                                std::string& error);

// The whole of `file` as bytes; false when it cannot be opened or read.
bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes);

}  // namespace platform
