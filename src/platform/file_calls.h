#pragma once

#include <sys/types.h>

#include <cstddef>

namespace platform {

// The system calls a save is made of, behind one interface so a test can make any one of them
// fail (or stop everything after it, as a crash or a pulled plug would). Each returns what the
// POSIX call returns and sets errno on failure.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int Open(const char* path, int flags, mode_t mode) = 0;
  virtual ssize_t Write(int fd, const void* data, std::size_t size) = 0;
  virtual int Sync(int fd) = 0;
  virtual int Close(int fd) = 0;
  virtual int Rename(const char* from, const char* to) = 0;
  virtual int Unlink(const char* path) = 0;

  // The real calls.
  static FileCalls& System();
};

}  // namespace platform
