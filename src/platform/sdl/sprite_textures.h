#pragma once

#include <map>

#include "platform/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

// One texture per sprite picture, made the first time the picture is drawn.
class SpriteTextures {
 public:
  explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;
  ~SpriteTextures();

  // nullptr when the sprite has no pixels (yet): the caller draws a placeholder.
  SDL_Texture* Find(const Sprite& sprite);

 private:
  SDL_Texture* Make(const void* pixels, int width, int height);

  SDL_Renderer* renderer_;
  std::map<const void*, SDL_Texture*> textures_;  // by the sprite's pixel block
};

}  // namespace platform::sdl
