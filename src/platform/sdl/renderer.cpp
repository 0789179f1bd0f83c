/*
 * Draws a frame by carrying out the commands of BuildDrawList in order, later ones over earlier
 * ones, with the overlay on top. Pictures and tiles share one path: sprites_ finds a texture for
 * the wanted size, PrepareTexture sets its tint and blending, and CopyPart puts it on the target.
 * Fills and outlines use the renderer's draw colour, and text goes to text_. Draw does not present
 * the result; that is left to the caller.
 */
#include "platform/sdl/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/draw_list.h"

namespace platform::sdl {

namespace {

Uint8 Byte(float channel) {
  // Adding half before the cast rounds to the nearest step: 0.5 gives 128, not 127.
  return static_cast<Uint8>(Clamp01(channel) * 255.0f + 0.5f);
}

SDL_Rect Pixels(Rect box) {
  const int left = static_cast<int>(std::lround(box.x));
  const int top = static_cast<int>(std::lround(box.y));
  // The edges are rounded, not the size, so boxes that touch still touch in pixels. A box at 0.4
  // with width 10.3 covers 0 to 11, and its neighbour at 10.7 starts at 11; rounding the width to
  // 10 would leave a gap.
  return {left, top, static_cast<int>(std::lround(box.x + box.width)) - left,
          static_cast<int>(std::lround(box.y + box.height)) - top};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer)
    : renderer_(renderer), sprites_(renderer), text_(renderer) {}

void Renderer::Draw(Engine& engine) {
  // Without this, the alpha of fills, outlines and the overlay panel would have no effect.
  // Textures carry their own blend mode, set in PrepareTexture.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawCommand& command : BuildDrawList(engine)) Carry(command);
  DrawOverlay();
}

void Renderer::Carry(const DrawCommand& command) {
  switch (command.kind) {
    case DrawCommand::Kind::Clear:
      SetColour(command.colour);
      SDL_RenderClear(renderer_);
      break;
    case DrawCommand::Kind::Picture:
      DrawPicture(*command.sprite, command.box, command.colour, command.flip);
      break;
    case DrawCommand::Kind::Tiles:
      DrawTiles(*command.sprite, command.box, command.tile, command.colour);
      break;
    case DrawCommand::Kind::Fill:
      FillRectangle(command.box, command.colour);
      break;
    case DrawCommand::Kind::Placeholder:
      DrawPlaceholder(command.box, command.colour, command.filled);
      break;
    case DrawCommand::Kind::Text:
      text_.DrawCentred(command.text,
                        text_.FittingSize(command.text, command.pixelSize, command.room),
                        command.colour, command.box);
      break;
  }
}

// Whole tiles from the box's top-left corner; the last row and column are cut to the box, taking
// the matching part of the picture, so the pattern never stretches.
void Renderer::DrawTiles(const Sprite& picture, Rect box, Vector2 tile, Color colour) {
  // A smaller tile could round to a step of 0, which would divide by zero below and keep the loops
  // from advancing.
  if (tile.x < 1 || tile.y < 1) return;
  const int stepX = static_cast<int>(std::lround(tile.x));
  const int stepY = static_cast<int>(std::lround(tile.y));
  SDL_Texture* texture = sprites_.Find(picture, stepX, stepY, false).texture;
  if (texture == nullptr || !PrepareTexture(texture, colour)) return;
  int textureWidth = 0, textureHeight = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  const SDL_Rect area = Pixels(box);
  // Backdrops reach far past the screen to cover the camera's travel: start at the first tile
  // that shows and stop at the screen's edge.
  const int firstY = area.y + std::max(0, -area.y / stepY) * stepY;
  // Skipping whole tiles keeps the pattern in place. With area.x at -250 and a step of 100, two
  // tiles are skipped and drawing starts at -50; a box that starts on the screen skips none.
  const int firstX = area.x + std::max(0, -area.x / stepX) * stepX;
  for (int y = firstY; y < std::min(area.y + area.h, outputHeight); y += stepY) {
    const int height = std::min(stepY, area.y + area.h - y);
    for (int x = firstX; x < std::min(area.x + area.w, outputWidth); x += stepX) {
      const int width = std::min(stepX, area.x + area.w - x);
      // The cut is scaled to the texture's own size: 30 of 100 screen pixels take 60 of a texture
      // 200 wide. At least one pixel is taken, so a thin remainder does not round to nothing.
      const SDL_Rect from{0, 0, std::max(1, textureWidth * width / stepX),
                          std::max(1, textureHeight * height / stepY)};
      CopyPart(texture, from, {x, y, width, height});
    }
  }
}

void Renderer::FillRectangle(Rect box, Color colour) {
  if (colour.a <= 0) return;
  const SDL_Rect area = Pixels(box);
  SetColour(colour);
  SDL_RenderFillRect(renderer_, &area);
}

void Renderer::DrawOverlay() {
  if (overlay_.empty()) return;
  constexpr int kSize = 20, kMargin = 16;
  // The panel is drawn before the text, so its height is reckoned from the line count: three lines
  // give 3 * 26 + 32 = 110.
  const int height = static_cast<int>(overlay_.size()) * (kSize + 6) + 2 * kMargin;
  SetColour({0, 0, 0, 0.8f});
  const SDL_Rect panel{kMargin, kMargin, 520, height};
  SDL_RenderFillRect(renderer_, &panel);
  int y = 2 * kMargin;
  for (const std::string& line : overlay_) {
    y += text_.DrawAt(line, kSize, {1, 1, 1, 1}, 2 * kMargin, y) + 6;
  }
}

void Renderer::DrawPicture(const Sprite& picture, Rect box, Color colour, bool flip) {
  const SDL_Rect area = Pixels(box);
  const SpriteTextures::Drawable drawable = sprites_.Find(picture, area.w, area.h, flip);
  if (drawable.texture == nullptr || !PrepareTexture(drawable.texture, colour)) return;
  // drawable.flip, not the flip asked for, tells whether the texture must still be mirrored while
  // drawing. A mirrored draw takes the whole texture and does not go through CopyPart, whose
  // strips are placed unmirrored.
  if (!drawable.flip) {
    int width = 0, height = 0;
    SDL_QueryTexture(drawable.texture, nullptr, nullptr, &width, &height);
    CopyPart(drawable.texture, {0, 0, width, height}, area);
    return;
  }
  SDL_RenderCopyEx(renderer_, drawable.texture, nullptr, &area, 0, nullptr, SDL_FLIP_HORIZONTAL);
}

// Draws part of a prepared texture. A copy made at its drawn size (1:1) with a clear hole is
// drawn as the strips around the hole.
void Renderer::CopyPart(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to) {
  const SpriteTextures::Hole hole = sprites_.HoleOf(texture);
  // The hole is measured in texture pixels, so the strips fit only when nothing is scaled.
  if (hole.Empty() || from.w != to.w || from.h != to.h) {
    SDL_RenderCopy(renderer_, texture, &from, &to);
    return;
  }
  const int right = from.x + from.w, bottom = from.y + from.h;
  // Full-width strips lie above and below the hole, and two short ones beside it, so no pixel is
  // drawn twice. For a 100 by 100 part with a hole from (20, 30) to (80, 70), they are 100 by 30
  // twice and 20 by 40 twice, which saves 2400 of 10000 pixels.
  const SDL_Rect strips[] = {
      {from.x, from.y, from.w, std::min(hole.top, bottom) - from.y},
      {from.x, std::max(hole.bottom, from.y), from.w, bottom - std::max(hole.bottom, from.y)},
      {from.x, std::max(hole.top, from.y), std::min(hole.left, right) - from.x,
       std::min(hole.bottom, bottom) - std::max(hole.top, from.y)},
      {std::max(hole.right, from.x), std::max(hole.top, from.y),
       right - std::max(hole.right, from.x),
       std::min(hole.bottom, bottom) - std::max(hole.top, from.y)},
  };
  for (const SDL_Rect& part : strips) {
    // A hole at the edge of the part or beyond it gives strips of zero or negative size. If a tile
    // is cut to 20 wide and its hole ends at 80, the right strip's width is -60.
    if (part.w <= 0 || part.h <= 0) continue;
    const SDL_Rect onScreen{to.x + part.x - from.x, to.y + part.y - from.y, part.w, part.h};
    SDL_RenderCopy(renderer_, texture, &part, &onScreen);
  }
}

// Tints the texture for this draw; false when there is nothing to see.
bool Renderer::PrepareTexture(SDL_Texture* texture, Color colour) {
  const Uint8 alpha = Byte(colour.a);
  if (alpha == 0) return false;
  // These settings stay on the texture, which other draws may share, so each draw sets them all
  // again, even for plain white.
  SDL_SetTextureColorMod(texture, Byte(colour.r), Byte(colour.g), Byte(colour.b));
  SDL_SetTextureAlphaMod(texture, alpha);
  // An opaque texture at full alpha looks the same copied as blended, and copying spares reading
  // the target. One step less alpha already needs blending.
  const bool copy = alpha == 255 && sprites_.IsOpaque(texture);
  SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return true;
}

// A picture not drawn yet: its area outlined (and faintly filled), so layout can be judged.
void Renderer::DrawPlaceholder(Rect box, Color colour, bool filled) {
  const SDL_Rect area = Pixels(box);
  if (filled) {
    // The fill comes first, at three tenths of the colour's alpha, so the outline stays clear on
    // top of it.
    SetColour(colour.WithAlpha(colour.a * 0.3f));
    SDL_RenderFillRect(renderer_, &area);
  }
  SetColour(colour);
  SDL_RenderDrawRect(renderer_, &area);
}

void Renderer::SetColour(Color colour) {
  SDL_SetRenderDrawColor(renderer_, Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(colour.a));
}

}  // namespace platform::sdl
