#pragma once

#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/sdl/sprite_textures.h"
#include "platform/sdl/text_renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace platform {
class Engine;
struct DrawCommand;
}  // namespace platform

namespace platform::sdl {

// Carries out the engine's draw list (see platform/draw_list.h) with SDL, then (when asked)
// draws a help overlay.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer);

  const std::string& TextProblem() const { return text_.Problem(); }
  // Lines shown over everything while the overlay is on; empty shows nothing.
  void SetOverlay(std::vector<std::string> lines) { overlay_ = std::move(lines); }

  void Draw(Engine& engine);

 private:
  void Carry(const DrawCommand& command);
  void DrawOverlay();
  void DrawPicture(const Sprite& picture, Rect box, Color colour, bool flip);
  void DrawTiles(const Sprite& picture, Rect box, Vector2 tile, Color colour);
  bool PrepareTexture(SDL_Texture* texture, Color colour);
  void CopyPart(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to);
  void FillRectangle(Rect box, Color colour);
  void DrawPlaceholder(Rect box, Color colour, bool filled);
  void SetColour(Color colour);

  SDL_Renderer* renderer_;
  SpriteTextures sprites_;
  TextRenderer text_;
  std::vector<std::string> overlay_;
};

}  // namespace platform::sdl
