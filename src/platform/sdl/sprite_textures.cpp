#include "platform/sdl/sprite_textures.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform::sdl {

namespace {

// Sprites gain their pixels in a later step of the art pipeline; until a sprite carries them
// this finds none and the renderer shows a placeholder.
template <class S>
const std::vector<std::uint32_t>* PixelsOf(const S& sprite) {
  if constexpr (requires { sprite.rgba.get(); }) {
    return sprite.rgba ? sprite.rgba.get() : nullptr;
  } else {
    return nullptr;
  }
}

}  // namespace

SpriteTextures::~SpriteTextures() {
  for (auto& [pixels, texture] : textures_) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
}

SDL_Texture* SpriteTextures::Find(const Sprite& sprite) {
  const std::vector<std::uint32_t>* pixels = PixelsOf(sprite);
  if (pixels == nullptr || sprite.width <= 0 || sprite.height <= 0) return nullptr;
  if (pixels->size() != static_cast<std::size_t>(sprite.width) * sprite.height) return nullptr;
  auto found = textures_.find(pixels);
  if (found != textures_.end()) return found->second;
  SDL_Texture* texture = Make(pixels->data(), sprite.width, sprite.height);
  textures_[pixels] = texture;
  return texture;
}

SDL_Texture* SpriteTextures::Make(const void* pixels, int width, int height) {
  // 0xRRGGBBAA words are SDL's RGBA8888 on every byte order.
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888,
                                           SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture == nullptr) return nullptr;
  SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace platform::sdl
