/*
 * Checks which texture SpriteTextures hands out for a sprite at a drawn size under SDL's software
 * renderer, and what it knows of that texture: whether it is opaque and where its clear middle
 * lies. Most tests use the fixture, which draws into a 64 x 64 surface in memory. The last one
 * opens a hidden window and reads the blended pixels back.
 */
#include "platform/sdl/sprite_textures.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "sdl_test_support.h"

namespace {

using platform::Sprite;
using platform::sdl::SpriteTextures;

// A 4 x 2 sprite in one colour, hence the 8 pixels. Values read as 0xRRGGBBAA: the lowest byte is
// alpha, so 0x336699ff is opaque and 0x33669900 is clear.
Sprite Picture(std::uint32_t rgba) {
  return {"Picture", 4, 2, 0.5f, 0.5f, std::make_shared<const std::vector<std::uint32_t>>(8, rgba)};
}

// SDL must be running before the surface and renderer are made. `context_` is a member, so it is
// destroyed only after TearDown has released both of them.
class SpriteTexturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdl_test::UseHeadlessDrivers();
    std::string error;
    ASSERT_TRUE(context_.Start(error)) << error;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    software_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(software_, nullptr);
  }
  // GoogleTest calls this even when an ASSERT in SetUp failed, so either pointer may still be
  // null. The renderer goes first because it draws into the surface.
  void TearDown() override {
    if (software_ != nullptr) SDL_DestroyRenderer(software_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }
  static SDL_Point SizeOf(SDL_Texture* texture) {
    SDL_Point size{};
    SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    return size;
  }

  platform::sdl::SdlContext context_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* software_ = nullptr;
};

// The software renderer gets copies at the drawn size, made once and already mirrored.
TEST_F(SpriteTexturesTest, SoftwareDrawsGetACopyAtTheirSizeMadeOnce) {
  SpriteTextures textures(software_);
  const Sprite sprite = Picture(0x336699ffu);
  const SpriteTextures::Drawable big = textures.Find(sprite, 12, 6, true);
  ASSERT_NE(big.texture, nullptr);
  EXPECT_FALSE(big.flip) << "the copy is already mirrored";
  EXPECT_EQ(SizeOf(big.texture).x, 12);
  EXPECT_EQ(SizeOf(big.texture).y, 6);
  // The same sprite, size and mirroring give the same pointer, which shows that no second copy was
  // made. Mirroring counts as part of the request, so the unmirrored one below gets another
  // texture.
  EXPECT_EQ(textures.Find(sprite, 12, 6, true).texture, big.texture);
  EXPECT_NE(textures.Find(sprite, 12, 6, false).texture, big.texture);
  EXPECT_EQ(SizeOf(textures.Find(sprite)).x, 4) << "the picture itself stays as drawn";
  const SpriteTextures::Drawable huge = textures.Find(sprite, 5000, 6, true);
  EXPECT_TRUE(huge.flip) << "past the largest screens: the picture itself, mirrored on drawing";
}

TEST_F(SpriteTexturesTest, OnlyPicturesWithoutAnyClearPixelAreOpaque) {
  SpriteTextures textures(software_);
  const Sprite solid = Picture(0x336699ffu);
  // Pixel 5 is the second in the second row (1 * 4 + 1). It keeps the colour and loses its alpha,
  // and this single pixel makes the whole picture not opaque.
  auto holed = std::make_shared<std::vector<std::uint32_t>>(8, 0x336699ffu);
  (*holed)[5] = 0x33669900u;
  const Sprite withHole{"Holed", 4, 2, 0.5f, 0.5f, holed};
  EXPECT_TRUE(textures.IsOpaque(textures.Find(solid)));
  EXPECT_TRUE(textures.IsOpaque(textures.Find(solid, 8, 4, false).texture));
  EXPECT_FALSE(textures.IsOpaque(textures.Find(withHole)));
}

}  // namespace

namespace {

// A frame 300 x 300 with a 20-pixel border: its clear middle is found, so drawing skips it.
TEST_F(SpriteTexturesTest, ALargeCopyKnowsItsClearMiddle) {
  SpriteTextures textures(software_);
  // Every pixel starts clear, then the loops make the border opaque. Columns and rows 20 to 279
  // stay clear.
  auto frame = std::make_shared<std::vector<std::uint32_t>>(300 * 300, 0x10203000u);
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 300; ++x) {
      if (x < 20 || y < 20 || x >= 280 || y >= 280) (*frame)[y * 300 + x] = 0x102030ffu;
    }
  }
  const Sprite vignette{"Frame", 300, 300, 0.5f, 0.5f, frame};
  const SpriteTextures::Hole hole =
      textures.HoleOf(textures.Find(vignette, 300, 300, false).texture);
  // Left and top are the first clear column and row; right and bottom are one past the last, so
  // 279 gives 280 and the hole is 260 wide.
  EXPECT_EQ(hole.left, 20);
  EXPECT_EQ(hole.top, 20);
  EXPECT_EQ(hole.right, 280);
  EXPECT_EQ(hole.bottom, 280);
  EXPECT_TRUE(
      textures.HoleOf(textures.Find(Picture(0x336699ffu), 300, 300, false).texture).Empty());
}

}  // namespace

namespace {

// A window's software renderer takes opaque pictures in the window's own format: they must
// still show their colours, and blend when faded.
TEST(SpriteTexturesInAWindowTest, OpaquePicturesShowTheirColourPlainAndFaded) {
  sdl_test::UseHeadlessDrivers();
  platform::sdl::SdlContext context;
  std::string error;
  ASSERT_TRUE(context.Start(error)) << error;
  SDL_Window* window = SDL_CreateWindow("t", 0, 0, 32, 16, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  {
    // The inner scope ends `textures` before the renderer is destroyed, since SDL frees a
    // renderer's textures along with it.
    SpriteTextures textures(renderer);
    const Sprite red = Picture(0xff0000ffu);
    SDL_SetRenderDrawColor(renderer, 0, 0, 255, 255);
    SDL_RenderClear(renderer);
    SDL_Texture* plain = textures.Find(red, 16, 16, false).texture;
    ASSERT_TRUE(textures.IsOpaque(plain));
    const SDL_Rect left{0, 0, 16, 16}, right{16, 0, 16, 16};
    SDL_RenderCopy(renderer, plain, nullptr, &left);
    // Alpha 128 of 255 over the blue background leaves red at 255 * 128 / 255 = 128 and blue at
    // 127. The checks below allow 2 either way for rounding.
    SDL_SetTextureAlphaMod(plain, 128);
    SDL_RenderCopy(renderer, plain, nullptr, &right);
    std::vector<std::uint32_t> pixels(32 * 16);
    // Asking for ARGB8888 fixes the layout whatever format the window has, so the masks below
    // hold. A row is 32 pixels of 4 bytes.
    ASSERT_EQ(
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 32 * 4), 0)
        << SDL_GetError();
    // Row 8, column 8 is the middle of the left square and column 24 that of the right one. The
    // mask drops the alpha byte.
    EXPECT_EQ(pixels[8 * 32 + 8] & 0xffffffu, 0xff0000u) << "plain red";
    const std::uint32_t faded = pixels[8 * 32 + 24];
    EXPECT_NEAR((faded >> 16) & 0xff, 128, 2) << "half red over blue";
    EXPECT_NEAR(faded & 0xff, 127, 2);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
}

}  // namespace
