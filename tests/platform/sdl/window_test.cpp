/*
 * Opens the platform's window on SDL's dummy video driver to check its size, renderer and scaling
 * hint, then on a real X display if the environment asks for it. In both tests the SdlContext is
 * declared before the window, so it outlives it.
 */
#include "platform/sdl/window.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "sdl_test_support.h"

namespace {

TEST(WindowTest, OpensAtTheDefaultSizeWithARendererAndCloses) {
  sdl_test::UseHeadlessDrivers();
  platform::sdl::SdlContext context;
  std::string error;
  ASSERT_TRUE(context.Start(error)) << error;
  {
    platform::sdl::Window window;
    ASSERT_TRUE(window.Open("Skarnwell test", platform::sdl::Window::kDefaultWidth,
                            platform::sdl::Window::kDefaultHeight, error))
        << error;
    ASSERT_NE(window.GetRenderer(), nullptr);
    int width = 0, height = 0;
    window.OutputSize(width, height);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
    // SDL2 reads this hint as each texture is created, so it has to be set before any sprite
    // becomes a texture.
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY), "nearest");
  }
  // The inner scope has destroyed the window by now, and no window may remain current for OpenGL.
  EXPECT_EQ(SDL_GL_GetCurrentWindow(), nullptr);
}

}  // namespace

namespace {

// tools/test.sh runs this one under xvfb-run, so a real X display opens and closes a window.
TEST(WindowTest, OpensAndClosesOnARealDisplay) {
  // Only the variable's presence counts; an empty value runs the test too.
  if (std::getenv("SKARNWELL_REAL_DISPLAY") == nullptr) {
    GTEST_SKIP() << "needs a display; tools/test.sh runs it under xvfb-run";
  }
  // The last argument, 1, overwrites the `dummy` that an earlier test in the same process may have
  // set.
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::sdl::SdlContext context;
  std::string error;
  ASSERT_TRUE(context.Start(error)) << error;
  platform::sdl::Window window;
  ASSERT_TRUE(window.Open("Skarnwell", platform::sdl::Window::kDefaultWidth,
                          platform::sdl::Window::kDefaultHeight, error))
      << error;
  ASSERT_NE(window.GetRenderer(), nullptr);
  EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
  // The desktop's picture: a sprite with pixels, and one without (nothing changes).
  window.SetIcon(platform::Sprite{"Icon", 2, 1, 0.5f, 0.5f,
                                  std::make_shared<const std::vector<std::uint32_t>>(
                                      std::vector<std::uint32_t>{0xff0000ffu, 0x00ff00ffu})});
  window.SetIcon(platform::Sprite{"NoPixels"});
  SDL_RenderClear(window.GetRenderer());
  SDL_RenderPresent(window.GetRenderer());
}

}  // namespace
