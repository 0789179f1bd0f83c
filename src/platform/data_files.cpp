#include "platform/data_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

std::optional<std::vector<std::filesystem::path>> ListDataFiles(const std::filesystem::path& dir,
                                                                std::string_view extension,
                                                                std::string& error) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->path().extension() == extension && it->is_regular_file(typeError)) {
      files.push_back(it->path());
    }
  }
  if (ec) {
    error = dir.string() + ": cannot read the folder (" + ec.message() + ")";
    return std::nullopt;
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace platform
