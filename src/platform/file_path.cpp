/*
 * Splits and joins slash-separated paths as plain text, and asks the file system about them
 * through POSIX calls. The text half never touches the disk, so Normal() drops "x/.." even where x
 * is a symbolic link. The disk half reports failure through return values, and ListFolder() and
 * MakeFolders() add an error text.
 */
#include "platform/file_path.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

std::size_t LastSlash(const std::string& text) {
  return text.rfind('/');
}

}  // namespace

std::string FilePath::FileName() const {
  const std::size_t slash = LastSlash(text_);
  return slash == std::string::npos ? text_ : text_.substr(slash + 1);
}

std::string FilePath::Stem() const {
  const std::string name = FileName();
  if (name == "." || name == "..") return name;
  // A leading dot belongs to the name: ".lvl" is all stem with no extension, while "a.b.txt"
  // splits into "a.b" and ".txt".
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string FilePath::Extension() const {
  const std::string name = FileName();
  if (name == "." || name == "..") return {};
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
}

FilePath FilePath::Parent() const {
  const std::size_t slash = LastSlash(text_);
  if (slash == std::string::npos) return {};
  // Cutting at 0 would give an empty path, so the root is its own parent; MakeFolders() checks for
  // that case.
  if (slash == 0) return FilePath("/");
  return FilePath(text_.substr(0, slash));
}

FilePath FilePath::Normal() const {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text_.size()) {
    std::size_t end = text_.find('/', start);
    if (end == std::string::npos) end = text_.size();
    const std::string part = text_.substr(start, end - start);
    if (part == "..") {
      // ".." cancels the real part before it. With none to cancel it is kept in a relative path
      // and dropped at the root: "a/../../b" becomes "../b", "/../b" becomes "/b".
      if (!parts.empty() && parts.back() != "..") {
        parts.pop_back();
      } else if (!IsAbsolute()) {
        parts.push_back(part);
      }
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string result = IsAbsolute() ? "/" : "";
  for (std::size_t i = 0; i < parts.size(); ++i) result += (i > 0 ? "/" : "") + parts[i];
  if (result.empty()) result = ".";
  return FilePath(result);
}

FilePath operator/(const FilePath& folder, const FilePath& name) {
  if (name.IsAbsolute() || folder.Empty()) return name;
  if (folder.text_.back() == '/') return FilePath(folder.text_ + name.text_);
  return FilePath(folder.text_ + "/" + name.text_);
}

FileKind KindOf(const FilePath& path, bool followLinks) {
  struct stat info {};
  const int result = followLinks ? ::stat(path.CString(), &info) : ::lstat(path.CString(), &info);
  if (result != 0) return FileKind::Missing;
  if (S_ISREG(info.st_mode)) return FileKind::Regular;
  if (S_ISDIR(info.st_mode)) return FileKind::Folder;
  if (S_ISLNK(info.st_mode)) return FileKind::Link;
  return FileKind::Other;
}

std::optional<std::vector<FilePath>> ListFolder(const FilePath& folder, std::string& error) {
  DIR* dir = ::opendir(folder.CString());
  if (dir == nullptr) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  std::vector<FilePath> entries;
  // readdir() returns null both at the end and on failure, and only errno tells them apart, so it
  // must start at 0.
  errno = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") entries.push_back(folder / FilePath(name));
  }
  // Saved before closedir(), which may change errno.
  const int readError = errno;
  ::closedir(dir);
  if (readError != 0) {
    error = std::strerror(readError);
    return std::nullopt;
  }
  return entries;
}

bool MakeFolders(const FilePath& folder, std::string& error) {
  if (folder.Empty() || IsFolder(folder)) return true;
  const FilePath parent = folder.Parent();
  if (!parent.Empty() && parent != folder && !MakeFolders(parent, error)) return false;
  // The second look accepts a folder that someone else made in the meantime.
  if (::mkdir(folder.CString(), 0777) == 0 || IsFolder(folder)) return true;
  // EEXIST with no folder there: a file stands in the folder's place.
  error = folder.String() + ": " + std::strerror(errno == EEXIST ? ENOTDIR : errno);
  return false;
}

std::optional<FilePath> LinkTarget(const FilePath& path) {
  char buffer[4096];
  const ssize_t length = ::readlink(path.CString(), buffer, sizeof buffer);
  // A full buffer may hold a cut-off target, so it is refused. readlink() adds no terminator,
  // hence the explicit length below.
  if (length < 0 || static_cast<std::size_t>(length) >= sizeof buffer) return std::nullopt;
  return FilePath(std::string(buffer, static_cast<std::size_t>(length)));
}

}  // namespace platform
