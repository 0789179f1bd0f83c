#include "platform/sdl/sprite_textures.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/draw_list.h"

namespace platform::sdl {

namespace {

// Sized copies past this many pixels (about 32 MB) are dropped and made again as needed: a
// window resized often would otherwise keep copies for every size it passed through.
constexpr long long kSizedPixelBudget = 8'000'000;
// A copy larger than the biggest screens is never worth making.
constexpr int kLargestSizedSide = 4096;

// Holes smaller than this share of a copy are not worth the extra draw calls.
constexpr double kSmallestHoleShare = 0.25;
constexpr long long kSmallestHoledArea = 256 * 256;

// The clear rectangle grown from the picture's middle, one line at a time in every direction
// while the new line is all clear.
SpriteTextures::Hole FindHole(const std::vector<std::uint32_t>& rgba, int width, int height) {
  auto clear = [&](int x, int y) {
    return (rgba[static_cast<std::size_t>(y) * width + x] & 0xffu) == 0;
  };
  auto clearRow = [&](int y, int left, int right) {
    for (int x = left; x < right; ++x) {
      if (!clear(x, y)) return false;
    }
    return true;
  };
  auto clearColumn = [&](int x, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
      if (!clear(x, y)) return false;
    }
    return true;
  };
  SpriteTextures::Hole hole{width / 2, height / 2, width / 2 + 1, height / 2 + 1};
  if (!clear(hole.left, hole.top)) return {};
  for (bool grew = true; grew;) {
    grew = false;
    if (hole.top > 0 && clearRow(hole.top - 1, hole.left, hole.right)) grew = (--hole.top, true);
    if (hole.bottom < height && clearRow(hole.bottom, hole.left, hole.right)) {
      grew = (++hole.bottom, true);
    }
    if (hole.left > 0 && clearColumn(hole.left - 1, hole.top, hole.bottom)) {
      grew = (--hole.left, true);
    }
    if (hole.right < width && clearColumn(hole.right, hole.top, hole.bottom)) {
      grew = (++hole.right, true);
    }
  }
  const double share = static_cast<double>(hole.right - hole.left) * (hole.bottom - hole.top) /
                       (static_cast<double>(width) * height);
  return share >= kSmallestHoleShare ? hole : SpriteTextures::Hole{};
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer)
    : renderer_(renderer), opaqueFormat_(SDL_PIXELFORMAT_ARGB8888) {
  SDL_RendererInfo info{};
  scaleOnce_ = renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
               (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_Window* window = renderer != nullptr ? SDL_RenderGetWindow(renderer) : nullptr;
  // Drawing in software into a window without alpha (most are XRGB8888), opaque pictures take
  // the window's own format, so their rows are copied as they are.
  if (scaleOnce_ && window != nullptr &&
      SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888) {
    opaqueFormat_ = SDL_PIXELFORMAT_RGB888;
  }
}

SpriteTextures::~SpriteTextures() {
  ForgetSized();
  for (auto& [pixels, texture] : textures_) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
}

SDL_Texture* SpriteTextures::Find(const Sprite& sprite) {
  const std::vector<std::uint32_t>* pixels = PixelsOf(sprite);
  if (pixels == nullptr) return nullptr;
  auto found = textures_.find(pixels);
  if (found != textures_.end()) return found->second;
  SDL_Texture* texture = Make(*pixels, sprite.width, sprite.height);
  textures_[pixels] = texture;
  return texture;
}

SpriteTextures::Drawable SpriteTextures::Find(const Sprite& sprite, int width, int height,
                                              bool flip) {
  const std::vector<std::uint32_t>* pixels = PixelsOf(sprite);
  const bool sizeable =
      width > 0 && height > 0 && width <= kLargestSizedSide && height <= kLargestSizedSide;
  // The picture at its own size is made only when no sized copy stands in for it.
  if (pixels == nullptr || !scaleOnce_ || !sizeable) return {Find(sprite), flip};
  const SizedKey key{pixels, width, height, flip};
  if (auto found = sized_.find(key); found != sized_.end()) return {found->second, false};
  if (sizedPixels_ + static_cast<long long>(width) * height > kSizedPixelBudget) ForgetSized();
  SDL_Texture* copy = MakeSized(sprite, *pixels, width, height, flip);
  if (copy == nullptr) return {Find(sprite), flip};
  sized_[key] = copy;
  sizedPixels_ += static_cast<long long>(width) * height;
  return {copy, false};
}

SDL_Texture* SpriteTextures::Make(const std::vector<std::uint32_t>& pixels, int width, int height) {
  // ARGB8888 is what windows and the software renderer's blitters work in fastest; the art's
  // 0xRRGGBBAA words are turned around once here.
  std::vector<std::uint32_t> argb(pixels.size());
  std::ranges::transform(pixels, argb.begin(),
                         [](std::uint32_t rgba) { return (rgba >> 8) | (rgba << 24); });
  const bool opaque =
      std::ranges::all_of(pixels, [](std::uint32_t rgba) { return (rgba & 0xffu) == 0xffu; });
  SDL_Texture* texture = SDL_CreateTexture(
      renderer_, opaque ? opaqueFormat_ : static_cast<std::uint32_t>(SDL_PIXELFORMAT_ARGB8888),
      SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture == nullptr) return nullptr;
  SDL_UpdateTexture(texture, nullptr, argb.data(), width * 4);  // XRGB8888 ignores the alpha byte
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (opaque) opaque_.insert(texture);
  return texture;
}

// Each target pixel takes the source pixel under its centre, as the GPU's nearest sampling does.
SDL_Texture* SpriteTextures::MakeSized(const Sprite& sprite,
                                       const std::vector<std::uint32_t>& pixels, int width,
                                       int height, bool flip) {
  std::vector<std::uint32_t> sized(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const int fromY = static_cast<int>((static_cast<long long>(y) * 2 + 1) * sprite.height /
                                       (static_cast<long long>(height) * 2));
    for (int x = 0; x < width; ++x) {
      const int column = flip ? width - 1 - x : x;
      const int fromX = static_cast<int>((static_cast<long long>(column) * 2 + 1) * sprite.width /
                                         (static_cast<long long>(width) * 2));
      sized[static_cast<std::size_t>(y) * width + x] =
          pixels[static_cast<std::size_t>(fromY) * sprite.width + fromX];
    }
  }
  SDL_Texture* texture = Make(sized, width, height);
  if (texture != nullptr && static_cast<long long>(width) * height >= kSmallestHoledArea) {
    if (const Hole hole = FindHole(sized, width, height); !hole.Empty()) holes_[texture] = hole;
  }
  return texture;
}

SpriteTextures::Hole SpriteTextures::HoleOf(SDL_Texture* texture) const {
  auto found = holes_.find(texture);
  return found != holes_.end() ? found->second : Hole{};
}

void SpriteTextures::ForgetSized() {
  for (auto& [key, texture] : sized_) {
    opaque_.erase(texture);
    holes_.erase(texture);
    SDL_DestroyTexture(texture);
  }
  sized_.clear();
  sizedPixels_ = 0;
}

}  // namespace platform::sdl
