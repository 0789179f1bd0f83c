/*
 * Forwards each call of the save interface straight to the matching POSIX function, passing its
 * return value through and leaving errno as the system set it for the caller to read.
 */
#include "platform/file_calls.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace platform {

namespace {

class SystemFileCalls final : public FileCalls {
 public:
  int Open(const char* path, int flags, mode_t mode) override { return ::open(path, flags, mode); }
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    return ::write(fd, data, size);
  }
  int Sync(int fd) override { return ::fsync(fd); }
  int Close(int fd) override { return ::close(fd); }
  int Rename(const char* from, const char* to) override { return ::rename(from, to); }
  int Unlink(const char* path) override { return ::unlink(path); }
};

}  // namespace

FileCalls& FileCalls::System() {
  // Built on first use and shared by all callers; it holds no state.
  static SystemFileCalls calls;
  return calls;
}

}  // namespace platform
