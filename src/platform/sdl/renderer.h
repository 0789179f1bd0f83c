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
class Canvas;
class Engine;
class Image;
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace platform

namespace platform::sdl {

// Draws the engine's active and kept scenes: the world's sprites through the "MainCamera"
// object, then the interface canvases, then (when asked) a help overlay.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer);

  const std::string& TextProblem() const { return text_.Problem(); }
  // Lines shown over everything while the overlay is on; empty shows nothing.
  void SetOverlay(std::vector<std::string> lines) { overlay_ = std::move(lines); }

  void Draw(Engine& engine);

 private:
  // Where the world is looked at from: centre in world units, screen pixels per unit.
  struct View {
    Vector3 centre{};
    float pixelsPerUnit = 36;
    Color background{0, 0, 0, 1};
  };
  static View FindView(Engine& engine);

  void DrawWorld(Engine& engine, const View& view);
  void DrawSprite(const SpriteRenderer& sprite, const View& view);
  void DrawCanvases(Engine& engine);
  void DrawWidgets(SceneObject& object, float scaleFactor);
  void DrawImage(const Image& image, Rect box);
  void DrawLabel(const TextLabel& label, Rect box, float scaleFactor);
  void DrawOverlay();
  void DrawPicture(const Sprite& picture, Rect box, Color colour, bool flip);
  void DrawTiles(const Sprite& picture, Rect box, Vector2 tile, Color colour);
  bool PrepareTexture(SDL_Texture* texture, Color colour);
  void CopyPart(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to);
  void FillRectangle(Rect box, Color colour);
  void DrawPlaceholder(Rect box, Color colour, bool filled);
  void SetColour(Color colour);

  // A rectangle of screen pixels (y up) in SDL's terms (y down).
  Rect ToSdl(Rect screenRect) const;

  SDL_Renderer* renderer_;
  SpriteTextures sprites_;
  TextRenderer text_;
  std::vector<std::string> overlay_;
  int screenHeight_ = 0;
};

}  // namespace platform::sdl
