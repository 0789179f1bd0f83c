#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/debug_log.h"
#include "platform/file_calls.h"
#include "platform/file_path.h"

namespace platform {

// Named integers that survive restarts (the player's progress and settings).
//
// The file is small readable text guarded by a checksum and replaced atomically, so a crash
// leaves either the old or the new content. A damaged file is moved aside, never overwritten;
// the format is described in docs/save-file.md.
class PersistentStore {
 public:
  using WriteObserver = std::function<void(const std::string& key, int32_t value)>;

  explicit PersistentStore(DebugLog& log, FileCalls& calls = FileCalls::System());

  // Replaces the content with the file's. A missing or empty file gives an empty store that Flush
  // will write; a damaged one (it starts as a progress file but fails its checks) is kept aside
  // and the store starts empty. A symbolic link is followed: saves replace the file it names.
  // Returns false when the file is not ours to use: an empty path (nowhere to save), something
  // other than a regular file, a file that is not a progress file, one that cannot be read or
  // moved aside. The store then runs in memory, every Flush fails and says so, and the file is
  // never touched.
  bool Open(const FilePath& file);

  // The file Open was given; empty for a memory-only store.
  const FilePath& File() const { return file_; }
  // True when Flush writes to a file.
  bool Persistent() const { return mode_ == Mode::File; }

  int32_t GetInt(std::string_view key) const;  // 0 when absent
  bool HasKey(std::string_view key) const;
  // Keys are printable ASCII without spaces; any other key is refused with a log line.
  void SetInt(std::string_view key, int32_t value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes everything to the file: a new temporary file beside it, synced, renamed over it. A
  // store never opened has nothing to write and returns true. On failure the content stays in
  // memory, a line is logged and false is returned.
  bool Flush();
  // True when the latest Flush could not save, for whatever shows the player that saving failed.
  bool LastFlushFailed() const { return lastFlushFailed_; }

  const std::map<std::string, int32_t>& Entries() const { return entries_; }

  // Called after every accepted SetInt (not for loads or deletes).
  void SetWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

  static bool IsValidKey(std::string_view key);
  // CRC-32 (IEEE, as zlib computes it) of the bytes.
  static uint32_t Checksum(std::string_view bytes);
  // The whole file text for `entries`, as Flush writes it.
  static std::string Serialize(const std::map<std::string, int32_t>& entries);

  // Where progress lives: $SKARNWELL_SAVE if set and non-empty, else
  // $XDG_DATA_HOME/skarnwell/progress (an absolute XDG_DATA_HOME only), else
  // $HOME/.local/share/skarnwell/progress. Empty when none of them is usable. The arguments are
  // the raw getenv results (nullptr when unset).
  static FilePath DefaultPath(const char* saveEnv, const char* xdgDataHome, const char* home);

 private:
  enum class Mode { Memory, File, Blocked };

  // Runs in memory from now on, after logging `problem` and what follows from it.
  bool Refuse(const std::string& problem, const std::string& consequence);
  bool MoveAside(FilePath& aside, std::string& error);
  bool WriteFile(std::string& error);
  bool WriteAll(int fd, std::string_view bytes);
  int SyncFolder();

  DebugLog& log_;
  FileCalls& calls_;
  Mode mode_ = Mode::Memory;
  FilePath file_;
  FilePath target_;      // file_ with its links followed: what saves replace
  std::string name_;     // "Saved progress FILE", for log lines
  std::string refusal_;  // why a blocked store does not write
  bool lastFlushFailed_ = false;
  std::map<std::string, int32_t> entries_;
  WriteObserver observer_;
};

}  // namespace platform
