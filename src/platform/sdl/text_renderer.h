#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "platform/math.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

// Lines of UTF-8 text through SDL_ttf. Rendered lines are kept as white textures and tinted
// when drawn, since interface labels show the same words frame after frame.
class TextRenderer {
 public:
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  explicit TextRenderer(SDL_Renderer* renderer, std::string fontPath = kFontPath);
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;
  ~TextRenderer();

  // Empty while the font loads; otherwise why text is not drawn.
  const std::string& Problem() const { return problem_; }

  // Centres the line in `box` (SDL pixels, y down).
  void DrawCentred(const std::string& text, int pixelSize, Color colour, Rect box);
  // The drawn width of a line in pixels; 0 when text is not drawn.
  int LineWidth(const std::string& text, int pixelSize);
  // The largest size up to `pixelSize` (and not below 8) at which the line is no wider than
  // `width` pixels, so a long sentence or a longer language stays inside its box.
  int FittingSize(const std::string& text, int pixelSize, float width);
  // Top-left corner at (x, y); returns the line height.
  int DrawAt(const std::string& text, int pixelSize, Color colour, int x, int y);

 private:
  static constexpr std::size_t kMostKeptLines = 512;

  TTF_Font* FontOfSize(int pixelSize);
  SDL_Texture* LineTexture(const std::string& text, int pixelSize);
  void DrawTexture(SDL_Texture* texture, Color colour, int x, int y);
  void ForgetLines();

  SDL_Renderer* renderer_;
  std::string fontPath_;
  std::string problem_;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::pair<int, std::string>, SDL_Texture*> lines_;
  // (size asked, width, text) -> size that fits; labels ask the same every frame.
  std::map<std::tuple<int, int, std::string>, int> fitted_;
};

}  // namespace platform::sdl
