/*
 * Lists and reads data files. ReadRegularFile opens first and then checks type and size on the
 * open descriptor before it reads; each failure fills in the FileProblem and returns nothing.
 * ReadWholeFile reduces that to true or false under the fixed cap.
 */
#include "platform/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace platform {

namespace {

// Words for the NotRegular message; the caller has already ruled out regular files.
std::string KindOfFile(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "a special file";
}

std::string SizeText(std::size_t bytes) {
  // Only whole mebibytes are shortened: 1048576 becomes "1 MiB", while 1572864 stays "1572864
  // bytes" so the limit is never shown rounded.
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  return std::to_string(bytes) + " bytes";
}

void Fail(FileProblem& problem, FileProblem::Kind kind, int errorNumber, std::string text) {
  problem = {kind, errorNumber, std::move(text)};
}

// Closes the descriptor on every way out of ReadRegularFile. It cannot be copied, since two owners
// would close the same number twice, and the second close could hit a file opened in between.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    // A failed open leaves -1 here, and there is nothing to close.
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<std::vector<FilePath>> ListDataFiles(const FilePath& dir, std::string_view extension,
                                                   std::string& error) {
  std::string listError;
  std::optional<std::vector<FilePath>> entries = ListFolder(dir, listError);
  if (!entries) {
    error = dir.String() + ": cannot read the folder (" + listError + ")";
    return std::nullopt;
  }
  std::vector<FilePath> files;
  for (FilePath& entry : *entries) {
    // The extension is compared first, so only files with a matching name are checked for being
    // regular.
    if (entry.Extension() == extension && IsRegularFile(entry)) files.push_back(std::move(entry));
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::optional<std::string> ReadRegularFile(const FilePath& file, std::size_t maxBytes,
                                           FileProblem& problem) {
  problem = {};
  // Non-blocking, so opening a FIFO with no writer returns at once instead of waiting for one.
  const FileDescriptor fd(::open(file.CString(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.Get() < 0) {
    // Saved at once, because later library calls may overwrite errno.
    const int error = errno;
    // ENOTDIR means a part of the path that should be a folder is not one, so the file cannot
    // exist there and counts as missing too.
    const bool missing = error == ENOENT || error == ENOTDIR;
    Fail(problem, missing ? FileProblem::Kind::Missing : FileProblem::Kind::Unreadable, error,
         std::generic_category().message(error));
    return std::nullopt;
  }
  struct stat info {};
  // Asks about the open descriptor, not the path, so the checks hold for the very file that is
  // read even if the path is replaced meanwhile.
  if (::fstat(fd.Get(), &info) != 0) {
    const int error = errno;
    Fail(problem, FileProblem::Kind::Unreadable, error, std::generic_category().message(error));
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    Fail(problem, FileProblem::Kind::NotRegular, 0,
         KindOfFile(info.st_mode) + ", not a regular file");
    return std::nullopt;
  }
  const std::string tooLarge = "larger than " + SizeText(maxBytes);
  // A file of exactly maxBytes is accepted, here and in the loop below.
  if (static_cast<std::size_t>(info.st_size) > maxBytes) {
    Fail(problem, FileProblem::Kind::TooLarge, 0, tooLarge);
    return std::nullopt;
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[8192];
  while (true) {
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    // A signal interrupted the read before any byte arrived; trying again loses nothing.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      Fail(problem, FileProblem::Kind::Unreadable, error, std::generic_category().message(error));
      return std::nullopt;
    }
    // Zero bytes mark the end of the file, the only way out of the loop that returns the contents.
    if (n == 0) break;
    // The size can grow while it is read (or be wrong, as in /proc): the cap still holds.
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
      Fail(problem, FileProblem::Kind::TooLarge, 0, tooLarge);
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

// On failure `bytes` keeps its old contents and the reason is dropped; call ReadRegularFile where
// the reason matters.
bool ReadWholeFile(const FilePath& file, std::string& bytes) {
  FileProblem problem;
  std::optional<std::string> read = ReadRegularFile(file, kMaxDataFileBytes, problem);
  if (!read) return false;
  bytes = std::move(*read);
  return true;
}

}  // namespace platform
