#include "platform/persistent_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <system_error>
#include <utility>

namespace platform {

namespace {

constexpr std::string_view kHeader = "skarnwell-progress 1";
constexpr std::string_view kHeaderName = "skarnwell-progress ";
constexpr std::string_view kChecksumPrefix = "checksum ";
// Far more than real damage ever leaves; past it something else is wrong.
constexpr int kMaxAsideCopies = 1000;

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
std::string Printable(std::string_view text, std::size_t limit = 40) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == limit) {
      out += "...";
      break;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += std::string(suffix);
  return result;
}

// Makes a rename in the file's folder durable. Returns 0 or the errno; some file systems cannot
// sync a folder (EINVAL), which is harmless.
int SyncDirectory(const std::filesystem::path& file) {
  std::filesystem::path dir = file.parent_path();
  if (dir.empty()) dir = ".";
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = (::fsync(fd) == 0 || errno == EINVAL) ? 0 : errno;
  ::close(fd);
  return error;
}

bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes, int& error) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return false;
  }
  bytes.clear();
  char buffer[8192];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

struct ParseError {
  int line = 0;
  std::string message;
};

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
    if (end == std::string_view::npos) return fail(line, "truncated (the line has no end)");
    const std::string_view text = bytes.substr(pos, end - pos);
    pos = end + 1;

    if (line == 1) {
      if (text == kHeader) continue;
      const std::string_view version =
          text.starts_with(kHeaderName) ? text.substr(kHeaderName.size()) : std::string_view();
      if (!version.empty() && std::all_of(version.begin(), version.end(),
                                          [](char c) { return c >= '0' && c <= '9'; })) {
        return fail(line, "unsupported version " + std::string(version));
      }
      return fail(line, "bad header '" + Printable(text) + "'");
    }

    if (text.starts_with(kChecksumPrefix)) {
      const std::string_view hex = text.substr(kChecksumPrefix.size());
      uint32_t stored = 0;
      const auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), stored, 16);
      if (hex.size() != 8 || ec != std::errc() || ptr != hex.data() + hex.size()) {
        return fail(line, "bad checksum line '" + Printable(text) + "'");
      }
      if (pos != bytes.size()) return fail(line + 1, "text after the checksum line");
      if (PersistentStore::Checksum(bytes.substr(0, lineStart)) != stored) {
        return fail(line, "bad checksum");
      }
      return true;
    }

    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) {
      return fail(line, "bad line '" + Printable(text) + "' (expected 'key value')");
    }
    const std::string_view key = text.substr(0, space);
    const std::string_view value = text.substr(space + 1);
    if (!PersistentStore::IsValidKey(key)) return fail(line, "bad key '" + Printable(key) + "'");
    int32_t number = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (ec == std::errc::result_out_of_range) {
      return fail(line, "value out of range '" + Printable(value) + "'");
    }
    if (value.empty() || ec != std::errc() || ptr != value.data() + value.size()) {
      return fail(line, "bad value '" + Printable(value) + "'");
    }
    if (!entries.emplace(std::string(key), number).second) {
      return fail(line, "duplicate key '" + std::string(key) + "'");
    }
  }
  return fail(line + 1, "truncated (no checksum line)");
}

}  // namespace

PersistentStore::PersistentStore(DebugLog& log) : log_(log) {}

bool PersistentStore::IsValidKey(std::string_view key) {
  if (key.empty()) return false;
  for (const char c : key) {
    if (c <= 0x20 || c >= 0x7F) return false;
  }
  return true;
}

uint32_t PersistentStore::Checksum(std::string_view bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (const char c : bytes)
    crc = kCrcTable[(crc ^ static_cast<unsigned char>(c)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::string PersistentStore::Serialize(const std::map<std::string, int32_t>& entries) {
  std::string text(kHeader);
  text += '\n';
  for (const auto& [key, value] : entries) {
    text += key;
    text += ' ';
    text += std::to_string(value);
    text += '\n';
  }
  char line[32];
  std::snprintf(line, sizeof line, "checksum %08x\n", static_cast<unsigned>(Checksum(text)));
  text += line;
  return text;
}

std::filesystem::path PersistentStore::DefaultPath(const char* saveEnv, const char* xdgDataHome,
                                                   const char* home) {
  if (saveEnv != nullptr && *saveEnv != '\0') return std::filesystem::path(saveEnv);
  // XDG says a relative value is invalid and must be ignored.
  if (xdgDataHome != nullptr && *xdgDataHome != '\0' &&
      std::filesystem::path(xdgDataHome).is_absolute()) {
    return std::filesystem::path(xdgDataHome) / "skarnwell" / "progress";
  }
  if (home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "skarnwell" / "progress";
  }
  return {};
}

bool PersistentStore::Open(const std::filesystem::path& file) {
  entries_.clear();
  file_ = file;
  if (file.empty()) {
    mode_ = Mode::Memory;
    log_.Warning("Saved progress: no place to save; progress is kept in memory only");
    return false;
  }

  // A leftover from a write that never reached its rename: the file itself is still whole.
  const std::filesystem::path tmp = WithSuffix(file, ".tmp");
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::symlink_status(tmp, ec))) {
    if (std::filesystem::remove(tmp, ec)) {
      log_.Write("Saved progress: discarded unfinished write " + tmp.string());
    }
  }

  std::string bytes;
  int error = 0;
  if (!ReadWholeFile(file, bytes, error)) {
    // Nothing there (ENOTDIR: a folder on the way is a file, which Flush will report).
    if (error == ENOENT || error == ENOTDIR) {
      mode_ = Mode::File;
      return true;
    }
    mode_ = Mode::Blocked;
    log_.Error("Saved progress " + file.string() + ": cannot read it (" + ErrnoText(error) +
               "); progress is kept in memory only and the file is left alone");
    return false;
  }

  std::map<std::string, int32_t> loaded;
  ParseError problem;
  if (ParseFile(bytes, loaded, problem)) {
    entries_ = std::move(loaded);
    mode_ = Mode::File;
    return true;
  }

  const std::string where = "Saved progress " + file.string() + ":" + std::to_string(problem.line) +
                            ": " + problem.message;
  std::filesystem::path aside;
  std::string asideError;
  if (!MoveAside(aside, asideError)) {
    mode_ = Mode::Blocked;
    log_.Error(where + "; could not keep it aside (" + asideError +
               "); progress is kept in memory only and the file is left alone");
    return false;
  }
  mode_ = Mode::File;
  log_.Warning(where + "; kept aside as " + aside.string() + "; starting fresh");
  return true;
}

bool PersistentStore::MoveAside(std::filesystem::path& aside, std::string& error) {
  for (int n = 1; n <= kMaxAsideCopies; ++n) {
    aside = WithSuffix(file_, ".damaged-" + std::to_string(n));
    // link() refuses an existing name, so an earlier copy is never replaced.
    if (::link(file_.c_str(), aside.c_str()) == 0) {
      if (::unlink(file_.c_str()) != 0) {
        error = ErrnoText(errno);
        ::unlink(aside.c_str());
        return false;
      }
      SyncDirectory(file_);
      return true;
    }
    if (errno == EEXIST) continue;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV && errno != EMLINK) {
      error = ErrnoText(errno);
      return false;
    }
    // No hard links on this file system: check the name first, then rename.
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
    if (::rename(file_.c_str(), aside.c_str()) != 0) {
      error = ErrnoText(errno);
      return false;
    }
    SyncDirectory(file_);
    return true;
  }
  error = "too many kept-aside copies already";
  return false;
}

int32_t PersistentStore::GetInt(std::string_view key) const {
  const auto it = entries_.find(std::string(key));
  return it == entries_.end() ? 0 : it->second;
}

bool PersistentStore::HasKey(std::string_view key) const {
  return entries_.contains(std::string(key));
}

void PersistentStore::SetInt(std::string_view key, int32_t value) {
  if (!IsValidKey(key)) {
    log_.Error("Saved progress: refused key '" + Printable(key) +
               "' (keys are printable ASCII without spaces)");
    return;
  }
  auto [it, inserted] = entries_.insert_or_assign(std::string(key), value);
  if (observer_) observer_(it->first, value);
}

void PersistentStore::DeleteKey(std::string_view key) {
  entries_.erase(std::string(key));
}

void PersistentStore::DeleteAll() {
  entries_.clear();
}

bool PersistentStore::Flush() {
  if (mode_ == Mode::Memory) return true;
  const std::string name = "Saved progress " + file_.string();
  if (mode_ == Mode::Blocked) {
    log_.Error(name + ": not written, so the unusable file there is kept as it is; " +
               "progress is kept in memory only");
    return false;
  }

  const std::filesystem::path parent = file_.parent_path();
  if (!parent.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    if (ec) {
      log_.Error(name + ": cannot create folder " + parent.string() + " (" + ec.message() + ")");
      return false;
    }
  }

  const std::string content = Serialize(entries_);
  const std::filesystem::path tmp = WithSuffix(file_, ".tmp");
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log_.Error(name + ": cannot write " + tmp.string() + " (" + ErrnoText(errno) + ")");
    return false;
  }
  bool ok = WriteAll(fd, content);
  int error = ok ? 0 : errno;
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    error = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    log_.Error(name + ": cannot write " + tmp.string() + " (" + ErrnoText(error) + ")");
    return false;
  }
  if (::rename(tmp.c_str(), file_.c_str()) != 0) {
    error = errno;
    ::unlink(tmp.c_str());
    log_.Error(name + ": cannot replace it (" + ErrnoText(error) + ")");
    return false;
  }
  if (const int syncError = SyncDirectory(file_); syncError != 0) {
    log_.Warning(name + ": written, but its folder could not be synced (" + ErrnoText(syncError) +
                 ")");
  }
  return true;
}

}  // namespace platform
