/*
 * Keeps named integers in memory and saves them as text: a header, one "key value" line per entry
 * and a closing CRC line. Open() loads the file and picks the mode that Flush() obeys: File
 * writes, Blocked fails so that a refused file is never overwritten, Memory succeeds without
 * writing. SetInt() and the deletes touch memory only, until Flush() writes everything to a
 * temporary file and renames it over the real one. A damaged save is first renamed to a numbered
 * copy, so starting fresh loses nothing.
 */
#include "platform/persistent_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/data_files.h"
#include "platform/text_words.h"

namespace platform {

namespace {

// These three must agree: the header is the format name, a space and the version. Files with
// another version number fail to parse, and Open() then keeps them aside like damaged ones.
constexpr std::string_view kHeader = "skarnwell-progress 1";
constexpr std::string_view kFormatName = "skarnwell-progress";
constexpr std::string_view kHeaderName = "skarnwell-progress ";
constexpr std::string_view kChecksumPrefix = "checksum ";
// Far more than real damage ever leaves; past it something else is wrong.
constexpr int kMaxAsideCopies = 1000;
// A progress file is a few kilobytes; anything far larger is something else.
constexpr std::size_t kMaxSaveBytes = 1u << 20;

// Builds the table for the reflected CRC-32 at compile time. Each entry is what one byte value
// turns into after eight single-bit steps, so Checksum() can handle a whole byte per lookup.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

std::string ErrnoText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

// Damaged files can hold anything; keep log lines readable and short.
std::string Shown(std::string_view text) {
  return Escaped(text, 40);
}

std::string PathText(const FilePath& file) {
  return Escaped(file.String());
}

// Each write hands over at most this much, so a cut can fall between two writes.
constexpr std::size_t kWriteChunk = 4096;

// Where writes really go: through a chain of symbolic links to the file at its end, so the link
// stays a link. A loop is left as it is; opening it then fails and says so.
FilePath FollowLinks(const FilePath& file) {
  FilePath current = file;
  for (int hop = 0; hop < 40; ++hop) {
    const std::optional<FilePath> target = LinkTarget(current);
    if (!target) return current;
    // A relative target counts from the folder holding the link: "saves/progress" pointing to
    // "../p" gives "saves/../p". The ".." stays for the system to resolve, since folders on the
    // way may be links themselves.
    current = target->IsAbsolute() ? *target : current.Parent() / *target;
  }
  return current;
}

bool IsRegularFileNotALink(const FilePath& file) {
  return KindOf(file, /*followLinks=*/false) == FileKind::Regular;
}

// The permissions of the file being replaced, so a save kept private stays private.
mode_t ModeToKeep(const FilePath& file) {
  struct stat info {};
  // Only the read, write and execute bits are carried over. The system still applies the process
  // umask when the new file is created.
  if (::stat(file.CString(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 0777;
  return 0644;
}

struct ParseError {
  int line = 0;
  std::string message;
};

// Succeeds only on a matching checksum line that ends the file. On failure `entries` may already
// hold the lines read so far, so the caller must pass a map it can throw away.
bool ParseFile(std::string_view bytes, std::map<std::string, int32_t>& entries, ParseError& error) {
  auto fail = [&](int line, std::string message) {
    error = {line, std::move(message)};
    return false;
  };
  if (bytes.empty()) return fail(1, "empty file");
  std::size_t pos = 0;
  int line = 0;
  while (pos < bytes.size()) {
    ++line;
    const std::size_t lineStart = pos;
    const std::size_t end = bytes.find('\n', pos);
    // Every line, the last included, must end in a newline, so a file cut in the middle of a line
    // is noticed here.
    if (end == std::string_view::npos) return fail(line, "truncated (the line has no end)");
    const std::string_view text = bytes.substr(pos, end - pos);
    pos = end + 1;

    if (line == 1) {
      if (text == kHeader) continue;
      const std::string_view version =
          text.starts_with(kHeaderName) ? text.substr(kHeaderName.size()) : std::string_view();
      // A header that differs only in its number gets its own message, which tells a save of
      // another version from a broken one.
      if (!version.empty() && std::all_of(version.begin(), version.end(),
                                          [](char c) { return c >= '0' && c <= '9'; })) {
        return fail(line, "unsupported version " + std::string(version));
      }
      return fail(line, "bad header '" + Shown(text) + "'");
    }

    if (text.starts_with(kChecksumPrefix)) {
      const std::string_view hex = text.substr(kChecksumPrefix.size());
      uint32_t stored = 0;
      const auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), stored, 16);
      // from_chars() stops quietly at the first character it cannot use and accepts short numbers,
      // so both the length of eight and the end position are checked.
      if (hex.size() != 8 || ec != std::errc() || ptr != hex.data() + hex.size()) {
        return fail(line, "bad checksum line '" + Shown(text) + "'");
      }
      if (pos != bytes.size()) return fail(line + 1, "text after the checksum line");
      // The sum covers everything before this line, including the newline just ahead of it, which
      // is exactly what Serialize() hashes.
      if (PersistentStore::Checksum(bytes.substr(0, lineStart)) != stored) {
        return fail(line, "bad checksum");
      }
      return true;
    }

    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) {
      return fail(line, "bad line '" + Shown(text) + "' (expected 'key value')");
    }
    const std::string_view key = text.substr(0, space);
    const std::string_view value = text.substr(space + 1);
    if (!PersistentStore::IsValidKey(key)) return fail(line, "bad key '" + Shown(key) + "'");
    int32_t number = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Tested before the general case, which would also catch it, to give a clearer message:
    // 2147483648 is one more than int32_t holds.
    if (ec == std::errc::result_out_of_range) {
      return fail(line, "value out of range '" + Shown(value) + "'");
    }
    // The end position rejects trailing text such as "12x". It also rejects "5 6", since the line
    // was split at its first space.
    if (value.empty() || ec != std::errc() || ptr != value.data() + value.size()) {
      return fail(line, "bad value '" + Shown(value) + "'");
    }
    if (!entries.emplace(std::string(key), number).second) {
      return fail(line, "duplicate key '" + std::string(key) + "'");
    }
  }
  // Reached when a file was cut exactly between two lines: each line reads well but the checksum
  // is gone.
  return fail(line + 1, "truncated (no checksum line)");
}

}  // namespace

PersistentStore::PersistentStore(DebugLog& log, FileCalls& calls) : log_(log), calls_(calls) {}

bool PersistentStore::IsValidKey(std::string_view key) {
  if (key.empty()) return false;
  for (const char c : key) {
    if (c <= 0x20 || c >= 0x7F) return false;
  }
  return true;
}

uint32_t PersistentStore::Checksum(std::string_view bytes) {
  // Starting from all ones and inverting at the end is the usual CRC-32 convention: "123456789"
  // gives cbf43926 and empty input gives 0.
  uint32_t crc = 0xFFFFFFFFu;
  for (const char c : bytes)
    crc = kCrcTable[(crc ^ static_cast<unsigned char>(c)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::string PersistentStore::Serialize(const std::map<std::string, int32_t>& entries) {
  std::string text(kHeader);
  text += '\n';
  // The map iterates in key order, so equal entries always produce identical bytes.
  for (const auto& [key, value] : entries) {
    text += key;
    text += ' ';
    text += std::to_string(value);
    text += '\n';
  }
  char line[32];
  // Padded to the eight digits ParseFile() insists on; with the prefix, newline and terminator it
  // takes 19 bytes of the buffer.
  std::snprintf(line, sizeof line, "checksum %08x\n", static_cast<unsigned>(Checksum(text)));
  text += line;
  return text;
}

FilePath PersistentStore::DefaultPath(const char* saveEnv, const char* xdgDataHome,
                                      const char* home) {
  // The explicit setting wins and may be relative. An empty variable counts as unset throughout.
  if (saveEnv != nullptr && *saveEnv != '\0') return FilePath(saveEnv);
  // XDG says a relative value is invalid and must be ignored.
  if (xdgDataHome != nullptr && *xdgDataHome != '\0' && FilePath(xdgDataHome).IsAbsolute()) {
    return FilePath(xdgDataHome) / "skarnwell" / "progress";
  }
  if (home != nullptr && *home != '\0') {
    return FilePath(home) / ".local" / "share" / "skarnwell" / "progress";
  }
  return {};
}

bool PersistentStore::Open(const FilePath& file) {
  // Old entries go first, so a refused file leaves the store empty rather than holding another
  // file's progress.
  entries_.clear();
  file_ = file;
  target_ = file;
  lastFlushFailed_ = false;
  if (file.Empty()) {
    return Refuse("Saved progress: no place to save (no SKARNWELL_SAVE, XDG_DATA_HOME or HOME)",
                  "progress is kept in memory only");
  }
  // Reading, the temporary file and the final rename all use the resolved path; renaming onto a
  // link would replace the link itself.
  target_ = FollowLinks(file);
  name_ = "Saved progress " + PathText(file_);
  if (target_ != file_) name_ += " (" + PathText(target_) + ")";

  // A leftover from a write that never reached its rename: the file itself is still whole.
  const FilePath tmp = target_.WithSuffix(".tmp");
  if (IsRegularFileNotALink(tmp) && ::unlink(tmp.CString()) == 0) {
    log_.Write("Saved progress: discarded unfinished write " + PathText(tmp));
  }

  FileProblem problem;
  const std::optional<std::string> bytes = ReadRegularFile(target_, kMaxSaveBytes, problem);
  if (!bytes) {
    // Nothing there yet (ENOTDIR: a folder on the way is a file, which Flush will report).
    if (problem.kind == FileProblem::Kind::Missing) {
      // Normal on a first run: the next Flush() creates the file and its folders.
      mode_ = Mode::File;
      return true;
    }
    const std::string what =
        problem.kind == FileProblem::Kind::Unreadable ? "cannot read it (" + problem.text + ")"
        : problem.kind == FileProblem::Kind::TooLarge ? problem.text + ", not a progress file"
                                                      : problem.text;
    return Refuse(name_ + ": " + what, "it is left alone and progress is kept in memory only");
  }
  // An empty file holds nothing to lose: it becomes the progress file.
  if (bytes->empty()) {
    mode_ = Mode::File;
    return true;
  }
  // Only a file that starts as ours is a damaged save; anything else was never ours to touch.
  if (!bytes->starts_with(kFormatName)) {
    return Refuse(
        name_ + ": not a progress file (it does not start with '" + std::string(kFormatName) + "')",
        "it is left alone and progress is kept in memory only");
  }

  // Parsed into a separate map, so a file that fails halfway contributes none of its entries.
  std::map<std::string, int32_t> loaded;
  ParseError damage;
  if (ParseFile(*bytes, loaded, damage)) {
    entries_ = std::move(loaded);
    mode_ = Mode::File;
    return true;
  }

  const std::string where = name_ + ":" + std::to_string(damage.line) + ": " + damage.message;
  FilePath aside;
  std::string asideError;
  // The damaged file must be out of the way before the mode becomes File, because the next Flush()
  // renames over that name.
  if (!MoveAside(aside, asideError)) {
    return Refuse(where + "; could not keep it aside (" + asideError + ")",
                  "progress is kept in memory only and the file is left alone");
  }
  mode_ = Mode::File;
  log_.Warning(where + "; kept aside as " + PathText(aside) + "; starting fresh");
  return true;
}

bool PersistentStore::Refuse(const std::string& problem, const std::string& consequence) {
  mode_ = Mode::Blocked;
  // Kept so that each later Flush() can repeat why nothing is saved.
  refusal_ = problem;
  log_.Error(problem + "; " + consequence);
  return false;
}

bool PersistentStore::MoveAside(FilePath& aside, std::string& error) {
  // Takes the first free number: with copies 1 to 3 present, the file becomes ".damaged-4".
  for (int n = 1; n <= kMaxAsideCopies; ++n) {
    aside = target_.WithSuffix(".damaged-" + std::to_string(n));
    // link() refuses an existing name, so an earlier copy is never replaced.
    if (::link(target_.CString(), aside.CString()) == 0) {
      // Between link() and unlink() the file has both names, so its data is reachable throughout.
      // If the old name cannot be removed, the new one is taken back and the file stays where it
      // was.
      if (::unlink(target_.CString()) != 0) {
        error = ErrnoText(errno);
        ::unlink(aside.CString());
        return false;
      }
      SyncFolder();
      return true;
    }
    if (errno == EEXIST) continue;
    // These codes mean a hard link cannot be made here, which the rename below works around; other
    // errors end the attempt.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV && errno != EMLINK) {
      error = ErrnoText(errno);
      return false;
    }
    // No hard links on this file system: check the name first, then rename.
    struct stat info {};
    if (::lstat(aside.CString(), &info) == 0) continue;
    if (::rename(target_.CString(), aside.CString()) != 0) {
      error = ErrnoText(errno);
      return false;
    }
    SyncFolder();
    return true;
  }
  error = "too many kept-aside copies already";
  return false;
}

int32_t PersistentStore::GetInt(std::string_view key) const {
  const auto it = entries_.find(std::string(key));
  // A missing key reads as 0, the same as a stored 0; HasKey() tells them apart.
  return it == entries_.end() ? 0 : it->second;
}

bool PersistentStore::HasKey(std::string_view key) const {
  return entries_.contains(std::string(key));
}

void PersistentStore::SetInt(std::string_view key, int32_t value) {
  // Entries are saved as "key value" lines, so a space or newline inside a key would make the file
  // read back differently.
  if (!IsValidKey(key)) {
    log_.Error("Saved progress: refused key '" + Shown(key) +
               "' (keys are printable ASCII without spaces)");
    return;
  }
  auto [it, inserted] = entries_.insert_or_assign(std::string(key), value);
  // Runs after the map is updated, and on every accepted set, even when the value did not change.
  // The deletes do not call it.
  if (observer_) observer_(it->first, value);
}

void PersistentStore::DeleteKey(std::string_view key) {
  entries_.erase(std::string(key));
}

void PersistentStore::DeleteAll() {
  entries_.clear();
}

bool PersistentStore::Flush() {
  lastFlushFailed_ = false;
  // Without a file there is nothing to write, and this counts as success.
  if (mode_ == Mode::Memory) return true;
  if (mode_ == Mode::Blocked) {
    lastFlushFailed_ = true;
    log_.Error(refusal_ + ": progress not saved (kept in memory only)");
    return false;
  }
  std::string error;
  if (!WriteFile(error)) {
    lastFlushFailed_ = true;
    log_.Error(name_ + ": progress not saved: " + error);
    return false;
  }
  return true;
}

// The order makes the save atomic: the new contents are written beside the target and synced, and
// only then renamed over it. Renaming before the sync could leave the real name on incomplete data
// after a crash.
bool PersistentStore::WriteFile(std::string& error) {
  const FilePath parent = target_.Parent();
  std::string folderError;
  if (!MakeFolders(parent, folderError)) {
    error = "cannot create folder " + PathText(parent) + " (" + folderError + ")";
    return false;
  }
  const std::string content = Serialize(entries_);
  const FilePath tmp = target_.WithSuffix(".tmp");
  // O_EXCL below refuses an existing name, so a leftover file must go first. Anything that is not
  // a regular file stays and makes the open fail.
  if (IsRegularFileNotALink(tmp)) calls_.Unlink(tmp.CString());
  // A new file of our own: never opened through a link, a FIFO or anything else in its place.
  const int fd = calls_.Open(tmp.CString(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                             ModeToKeep(target_));
  if (fd < 0) {
    error = "cannot write " + PathText(tmp) + " (" + ErrnoText(errno) + ")";
    return false;
  }
  int failure = WriteAll(fd, content) ? 0 : errno;
  if (failure == 0 && calls_.Sync(fd) != 0) failure = errno;
  // Close runs even after a failure, to release the descriptor. Its own error counts only if
  // nothing failed before, because some file systems report a lost write only here.
  if (calls_.Close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0 && calls_.Rename(tmp.CString(), target_.CString()) != 0) {
    failure = errno;
    error = "cannot replace it (" + ErrnoText(failure) + ")";
  } else if (failure != 0) {
    error = "cannot write " + PathText(tmp) + " (" + ErrnoText(failure) + ")";
  }
  if (failure != 0) {
    // The target has not been touched at this point, so the previous save remains and only the
    // temporary file goes.
    calls_.Unlink(tmp.CString());
    return false;
  }
  // The rename has already taken effect, so a failure here is a warning and the save still counts
  // as done.
  if (const int syncError = SyncFolder(); syncError != 0) {
    log_.Warning(name_ + ": written, but its folder could not be synced (" + ErrnoText(syncError) +
                 ")");
  }
  return true;
}

bool PersistentStore::WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // A write may take fewer bytes than offered; the loop sends the rest. 5000 bytes normally go
    // out as 4096 and then 904.
    const ssize_t n = calls_.Write(fd, bytes.data(), std::min(bytes.size(), kWriteChunk));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno, and WriteFile() would take a leftover 0 for success.
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes a rename in the file's folder durable. Returns 0 or the errno; some file systems cannot
// sync a folder (EINVAL), which is harmless.
int PersistentStore::SyncFolder() {
  FilePath dir = target_.Parent();
  // A bare file name has no parent part; its folder is the current one.
  if (dir.Empty()) dir = ".";
  const int fd = calls_.Open(dir.CString(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return errno;
  // Worked out before Close(), which may change errno.
  const int error = (calls_.Sync(fd) == 0 || errno == EINVAL) ? 0 : errno;
  calls_.Close(fd);
  return error;
}

}  // namespace platform
