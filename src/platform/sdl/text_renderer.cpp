/*
 * Draws lines of text through three caches: fonts by size, white textures by size and text, and
 * fitted sizes. A draw looks up the line's texture, rendering it on a miss with the font from
 * FontOfSize, then DrawTexture tints and copies it. Measuring asks the font directly and makes no
 * texture. Once problem_ is set it is never cleared, and FontOfSize hands out no more fonts.
 */
#include "platform/sdl/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>

namespace platform::sdl {

namespace {

// Adding 0.5 rounds to nearest instead of cutting off: 0.5 gives 127.5, then 128.
Uint8 Byte(float channel) {
  return static_cast<Uint8>(Clamp01(channel) * 255.0f + 0.5f);
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
  std::error_code ignored;
  // The error_code overload does not throw; a path that cannot be checked counts as missing.
  if (!std::filesystem::exists(fontPath_, ignored)) {
    problem_ = "font " + fontPath_ + " is missing (install fonts-dejavu-core); text is not drawn";
  }
}

TextRenderer::~TextRenderer() {
  ForgetLines();
  for (auto& [size, font] : fonts_) {
    if (font != nullptr) TTF_CloseFont(font);
  }
}

void TextRenderer::ForgetLines() {
  for (auto& [key, texture] : lines_) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
  lines_.clear();
}

TTF_Font* TextRenderer::FontOfSize(int pixelSize) {
  // A failure at one size stops the others too, even sizes already open.
  if (!problem_.empty()) return nullptr;
  auto found = fonts_.find(pixelSize);
  if (found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
  if (font == nullptr) {
    problem_ = "cannot read font " + fontPath_ + ": " + TTF_GetError() + "; text is not drawn";
  }
  fonts_[pixelSize] = font;
  return font;
}

SDL_Texture* TextRenderer::LineTexture(const std::string& text, int pixelSize) {
  const auto key = std::make_pair(pixelSize, text);
  if (auto found = lines_.find(key); found != lines_.end()) return found->second;
  TTF_Font* font = FontOfSize(pixelSize);
  if (font == nullptr || text.empty()) return nullptr;
  // A label whose text changes every frame (a counter) must not grow the cache without end.
  if (lines_.size() >= kMostKeptLines) ForgetLines();
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  SDL_Texture* texture = nullptr;
  if (surface != nullptr) {
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
  }
  // A null texture is kept as well, so a line that failed to render is not tried again on each
  // draw.
  lines_[key] = texture;
  return texture;
}

int TextRenderer::FittingSize(const std::string& text, int pixelSize, float width) {
  constexpr int kSmallest = 8;
  const auto key = std::make_tuple(pixelSize, static_cast<int>(width), text);
  if (auto found = fitted_.find(key); found != fitted_.end()) return found->second;
  if (fitted_.size() >= kMostKeptLines) fitted_.clear();
  // Steps down one pixel at a time and stops at 8 even if the line is still too wide; a request
  // below 8 comes back unchanged. Without a font LineWidth gives 0, so the loop ends at once.
  int size = pixelSize;
  while (size > kSmallest && static_cast<float>(LineWidth(text, size)) > width) --size;
  fitted_[key] = size;
  return size;
}

void TextRenderer::DrawTexture(SDL_Texture* texture, Color colour, int x, int y) {
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  // The texture is shared by all colours of the same line, so both mods are set again before each
  // copy.
  SDL_SetTextureColorMod(texture, Byte(colour.r), Byte(colour.g), Byte(colour.b));
  SDL_SetTextureAlphaMod(texture, Byte(colour.a));
  const SDL_Rect target{x, y, width, height};
  SDL_RenderCopy(renderer_, texture, nullptr, &target);
}

void TextRenderer::DrawCentred(const std::string& text, int pixelSize, Color colour, Rect box) {
  SDL_Texture* texture = LineTexture(text, pixelSize);
  if (texture == nullptr) return;
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  // A 50 pixel line in a box at x 100, 200 wide, starts at 175; a line wider than the box sticks
  // out equally on both sides.
  DrawTexture(texture, colour, static_cast<int>(box.x + (box.width - width) * 0.5f),
              static_cast<int>(box.y + (box.height - height) * 0.5f));
}

int TextRenderer::LineWidth(const std::string& text, int pixelSize) {
  TTF_Font* font = FontOfSize(pixelSize);
  int width = 0, height = 0;
  if (font == nullptr || text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
    return 0;
  }
  return width;
}

int TextRenderer::DrawAt(const std::string& text, int pixelSize, Color colour, int x, int y) {
  SDL_Texture* texture = LineTexture(text, pixelSize);
  // With nothing to draw, as for an empty line, the asked size stands in for the height, so a
  // caller stacking lines still moves down.
  if (texture == nullptr) return pixelSize;
  DrawTexture(texture, colour, x, y);
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, nullptr, &height);
  return height;
}

}  // namespace platform::sdl
