#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "platform/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

// One texture per sprite picture, made the first time the picture is drawn. The software
// renderer scales and mirrors on every draw, several times slower than a plain copy, so for it
// each picture also gets copies made once at the sizes it is drawn at (nearest neighbour, as
// pixel art wants) and mirrored when asked; GPU renderers scale for free and use the picture.
class SpriteTextures {
 public:
  // What to draw: the texture, and whether the draw must still mirror it.
  struct Drawable {
    SDL_Texture* texture = nullptr;
    bool flip = false;
  };

  explicit SpriteTextures(SDL_Renderer* renderer);
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;
  ~SpriteTextures();

  // nullptr when the sprite has no pixels (yet).
  SDL_Texture* Find(const Sprite& sprite);
  // The texture for a `width` x `height` pixel box (see above); no texture as for Find.
  Drawable Find(const Sprite& sprite, int width, int height, bool flip);
  // Every pixel fully opaque: drawn at full alpha it can be copied instead of blended.
  bool IsOpaque(SDL_Texture* texture) const { return opaque_.contains(texture); }
  // A clear rectangle inside a large copy (a vignette's middle, the sky above a hill line),
  // which drawing may leave out; empty when there is none worth it.
  struct Hole {
    int left = 0, top = 0, right = 0, bottom = 0;  // pixels, right and bottom exclusive
    bool Empty() const { return right <= left || bottom <= top; }
  };
  Hole HoleOf(SDL_Texture* texture) const;

 private:
  using SizedKey = std::tuple<const void*, int, int, bool>;  // pixels, width, height, mirrored

  SDL_Texture* Make(const std::vector<std::uint32_t>& pixels, int width, int height);
  SDL_Texture* MakeSized(const Sprite& sprite, const std::vector<std::uint32_t>& pixels, int width,
                         int height, bool flip);
  void ForgetSized();

  SDL_Renderer* renderer_;
  bool scaleOnce_ = false;
  std::uint32_t opaqueFormat_;                    // an SDL pixel format
  std::map<const void*, SDL_Texture*> textures_;  // by the sprite's pixel block
  std::map<SizedKey, SDL_Texture*> sized_;
  long long sizedPixels_ = 0;
  std::set<SDL_Texture*> opaque_;
  std::map<SDL_Texture*, Hole> holes_;
};

}  // namespace platform::sdl
