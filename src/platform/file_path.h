#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A file or folder name with '/' between its parts, and the few questions the game asks of one.
// The engine's own, over POSIX calls, because the browser's C++ library has no std::filesystem.
class FilePath {
 public:
  FilePath() = default;
  FilePath(std::string text) : text_(std::move(text)) {}
  FilePath(const char* text) : text_(text) {}
  FilePath(std::string_view text) : text_(text) {}
  // Takes a std::filesystem::path (desktop tools and tests) without this header needing it.
  template <typename Native>
  requires requires(const Native& native) {
    { native.native() } -> std::convertible_to<const std::string&>;
  }
  FilePath(const Native& native) : text_(native.native()) {}

  const std::string& String() const { return text_; }
  const char* CString() const { return text_.c_str(); }
  bool Empty() const { return text_.empty(); }
  bool IsAbsolute() const { return !text_.empty() && text_.front() == '/'; }

  // "data/levels/a.lvl" -> "a.lvl", "a", ".lvl", "data/levels".
  std::string FileName() const;
  std::string Stem() const;
  std::string Extension() const;
  FilePath Parent() const;
  // Without "." parts, repeated slashes and "x/.." pairs: one spelling for one place.
  FilePath Normal() const;
  // `suffix` added to the last part: "progress" + ".tmp".
  FilePath WithSuffix(std::string_view suffix) const {
    return FilePath(text_ + std::string(suffix));
  }

  friend FilePath operator/(const FilePath& folder, const FilePath& name);
  friend bool operator==(const FilePath&, const FilePath&) = default;
  friend auto operator<=>(const FilePath& a, const FilePath& b) { return a.text_ <=> b.text_; }

 private:
  std::string text_;
};

enum class FileKind { Missing, Regular, Folder, Link, Other };

// What is at `path`; a link is followed unless `followLinks` is false. Missing also when it
// cannot be looked at.
FileKind KindOf(const FilePath& path, bool followLinks = true);
inline bool Exists(const FilePath& path) {
  return KindOf(path) != FileKind::Missing;
}
inline bool IsFolder(const FilePath& path) {
  return KindOf(path) == FileKind::Folder;
}
inline bool IsRegularFile(const FilePath& path) {
  return KindOf(path) == FileKind::Regular;
}

// The entries of a folder (not "." or ".."), in the order the system gives; nothing and `error`
// set when it cannot be read.
std::optional<std::vector<FilePath>> ListFolder(const FilePath& folder, std::string& error);

// Makes the folder and any missing folders above it; false and `error` set when it cannot.
bool MakeFolders(const FilePath& folder, std::string& error);

// Where a symbolic link points; nothing when `path` is not a link.
std::optional<FilePath> LinkTarget(const FilePath& path);

}  // namespace platform
