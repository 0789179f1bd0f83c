#pragma once

namespace platform::sdl {

// While it lives, whatever the process writes to standard error (file descriptor 2) goes
// nowhere. Sound libraries print pages of their own diagnostics when no sound card exists; the
// game says what matters once, in its own words, after the attempt.
class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;  // the real standard error, or -1 when it could not be set aside
};

}  // namespace platform::sdl
