#include "platform/sdl/quiet_standard_error.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/sdl/mixer_backend.h"

namespace {

// Sends standard error to a file for the test's lifetime and gives back what was written.
class CapturedStandardError {
 public:
  // A file of its own: tests run side by side in separate processes must not share one.
  CapturedStandardError()
      : path_((std::filesystem::temp_directory_path() / "skarnwell_stderr_XXXXXX").string()) {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int file = mkstemp(path_.data());
    dup2(file, STDERR_FILENO);
    close(file);
  }
  ~CapturedStandardError() {
    Restore();
    unlink(path_.c_str());
  }
  std::string Text() {
    Restore();
    std::ifstream in(path_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
  }
  std::string path_;
  int saved_ = -1;
};

TEST(QuietStandardErrorTest, SilencesOnlyWhileItLives) {
  CapturedStandardError captured;
  {
    const platform::sdl::QuietStandardError quiet;
    std::fputs("library noise\n", stderr);
  }
  std::fputs("our words\n", stderr);
  EXPECT_EQ(captured.Text(), "our words\n");
}

// On a machine without a sound card, opening the real sound driver says so once, in the game's
// words, and nothing of the sound library's own reaches standard error.
TEST(QuietStandardErrorTest, AMissingSoundCardIsReportedOnceInOurWords) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  std::ostringstream err;
  std::unique_ptr<platform::sdl::MixerBackend> mixer;
  std::string noise;
  {
    CapturedStandardError captured;
    ASSERT_EQ(SDL_Init(0), 0);
    mixer = platform::sdl::MixerBackend::Open(err);
    noise = captured.Text();
  }
  const bool opened = mixer != nullptr;
  mixer.reset();
  SDL_Quit();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (opened) GTEST_SKIP() << "this machine has a sound device";
  EXPECT_EQ(noise, "");
  const std::string said = err.str();
  EXPECT_EQ(said.rfind("no sound: ", 0), 0u) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line";
}

}  // namespace
