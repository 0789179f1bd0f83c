#include "platform/sdl/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/sdl/label_layout.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "platform/ui_text.h"

namespace platform::sdl {

namespace {

Uint8 Byte(float channel) {
  return static_cast<Uint8>(Clamp01(channel) * 255.0f + 0.5f);
}

SDL_Rect Pixels(Rect box) {
  const int left = static_cast<int>(std::lround(box.x));
  const int top = static_cast<int>(std::lround(box.y));
  return {left, top, static_cast<int>(std::lround(box.x + box.width)) - left,
          static_cast<int>(std::lround(box.y + box.height)) - top};
}

// Every object active in the hierarchy of both scenes, in tree order.
template <class Visit>
void WalkActive(SceneObject& object, Visit& visit) {
  if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
  visit(object);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) WalkActive(*object.Child(i), visit);
}

template <class Visit>
void WalkScenes(Engine& engine, Visit visit) {
  for (Scene* scene : {&engine.ActiveScene(), &engine.KeptScene()}) {
    for (std::size_t i = 0; i < scene->RootCount(); ++i) WalkActive(*scene->Root(i), visit);
  }
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer)
    : renderer_(renderer), sprites_(renderer), text_(renderer) {}

void Renderer::Draw(Engine& engine) {
  screenHeight_ = engine.GetScreen().height;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const View view = FindView(engine);
  DrawWorld(engine, view);
  DrawCanvases(engine);
  DrawOverlay();
}

Renderer::View Renderer::FindView(Engine& engine) {
  View view;
  SceneObject* camera = engine.FindObject("MainCamera");
  if (camera == nullptr) return view;
  view.centre = camera->WorldPosition();
  if (auto* pixelPerfect = camera->GetComponent<PixelPerfectCamera>()) {
    view.pixelsPerUnit = pixelPerfect->PixelsPerUnit();
  }
  if (auto* ortho = camera->GetComponent<OrthographicCamera>()) {
    view.background = ortho->BackgroundColor();
  }
  return view;
}

Rect Renderer::ToSdl(Rect screenRect) const {
  return {screenRect.x, screenHeight_ - screenRect.y - screenRect.height, screenRect.width,
          screenRect.height};
}

void Renderer::DrawWorld(Engine& engine, const View& view) {
  SetColour(view.background.WithAlpha(1));
  SDL_RenderClear(renderer_);
  std::vector<const SpriteRenderer*> sprites;
  WalkScenes(engine, [&sprites](SceneObject& object) {
    for (const SpriteRenderer* sprite : object.GetComponents<SpriteRenderer>()) {
      if (sprite->Visible() && sprite->GetSprite() != nullptr) sprites.push_back(sprite);
    }
  });
  std::stable_sort(sprites.begin(), sprites.end(), [](const auto* a, const auto* b) {
    if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
    return a->Owner().CreationSerial() < b->Owner().CreationSerial();
  });
  for (const SpriteRenderer* sprite : sprites) DrawSprite(*sprite, view);
}

void Renderer::DrawSprite(const SpriteRenderer& sprite, const View& view) {
  const Rect world = sprite.WorldBounds();
  const auto& screen = sprite.Owner().GetScene().GetEngine().GetScreen();
  const float scale = view.pixelsPerUnit;
  const Rect onScreen{screen.width * 0.5f + (world.x - view.centre.x) * scale,
                      screen.height * 0.5f + (world.y - view.centre.y) * scale, world.width * scale,
                      world.height * scale};
  const Rect box = ToSdl(onScreen);
  const bool flip = sprite.FlipX() != (sprite.Owner().WorldScale().x < 0);
  const Sprite& picture = *sprite.GetSprite();
  if (!SpriteTextures::HasPixels(picture)) {
    DrawPlaceholder(box, sprite.GetColor(), true);
    return;
  }
  if (sprite.IsTiled()) {
    const Vector3 worldScale = sprite.Owner().WorldScale();
    const float tileWidth = picture.width * scale / kPixelsPerUnit * std::abs(worldScale.x);
    const float tileHeight = picture.height * scale / kPixelsPerUnit * std::abs(worldScale.y);
    DrawTiles(picture, box, {tileWidth, tileHeight}, sprite.GetColor());
    return;
  }
  DrawPicture(picture, box, sprite.GetColor(), flip);
}

// Whole tiles from the box's top-left corner; the last row and column are cut to the box, taking
// the matching part of the picture, so the pattern never stretches.
void Renderer::DrawTiles(const Sprite& picture, Rect box, Vector2 tile, Color colour) {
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
  const int firstX = area.x + std::max(0, -area.x / stepX) * stepX;
  for (int y = firstY; y < std::min(area.y + area.h, outputHeight); y += stepY) {
    const int height = std::min(stepY, area.y + area.h - y);
    for (int x = firstX; x < std::min(area.x + area.w, outputWidth); x += stepX) {
      const int width = std::min(stepX, area.x + area.w - x);
      const SDL_Rect from{0, 0, std::max(1, textureWidth * width / stepX),
                          std::max(1, textureHeight * height / stepY)};
      CopyPart(texture, from, {x, y, width, height});
    }
  }
}

void Renderer::DrawCanvases(Engine& engine) {
  std::vector<SceneObject*> canvases;
  WalkScenes(engine, [&canvases](SceneObject& object) {
    if (object.GetComponent<Canvas>() != nullptr) canvases.push_back(&object);
  });
  std::stable_sort(canvases.begin(), canvases.end(), [](SceneObject* a, SceneObject* b) {
    return a->GetComponent<Canvas>()->SortingOrder() < b->GetComponent<Canvas>()->SortingOrder();
  });
  for (SceneObject* canvas : canvases) {
    DrawWidgets(*canvas, canvas->GetComponent<Canvas>()->ScaleFactor());
  }
}

void Renderer::DrawWidgets(SceneObject& object, float scaleFactor) {
  if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
  if (const auto* rect = object.GetComponent<RectTransform>()) {
    const Rect box = ToSdl(rect->ScreenRect());
    if (const auto* image = object.GetComponent<Image>()) DrawImage(*image, box);
    if (const auto* label = object.GetComponent<TextLabel>()) DrawLabel(*label, box, scaleFactor);
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    SceneObject& child = *object.Child(i);
    // A nested canvas is drawn in its own turn of sorting order.
    if (child.GetComponent<Canvas>() == nullptr) DrawWidgets(child, scaleFactor);
  }
}

void Renderer::DrawImage(const Image& image, Rect box) {
  box.width *= image.FillAmount();
  // An image without a picture is a plain rectangle of its colour: panels, covers and fades.
  // Hit areas that should not show are given a clear colour by whoever builds them.
  const Sprite* sprite = image.GetSprite();
  if (sprite == nullptr) {
    FillRectangle(box, image.GetColor());
    return;
  }
  if (SpriteTextures::HasPixels(*sprite)) {
    DrawPicture(*sprite, box, image.GetColor(), false);
  } else {
    DrawPlaceholder(box, image.GetColor(), false);
  }
}

void Renderer::FillRectangle(Rect box, Color colour) {
  if (colour.a <= 0) return;
  const SDL_Rect area = Pixels(box);
  SetColour(colour);
  SDL_RenderFillRect(renderer_, &area);
}

void Renderer::DrawLabel(const TextLabel& label, Rect box, float scaleFactor) {
  if (!label.IsActiveAndEnabled() || label.Text().empty()) return;
  const LabelLayout layout = LayOutLabel(label.Text(), label.LineSlots(), box, scaleFactor);
  // The lines as one block in the middle of the box; a line wider than its box shrinks rather
  // than running past the plaque behind it.
  const float room = box.width - 2 * std::max(2.0f, layout.rowHeight * 0.15f);
  const float used = layout.rowHeight * static_cast<float>(layout.lines.size());
  float top = box.y + (box.height - used) * 0.5f;
  for (const std::string& line : layout.lines) {
    if (!line.empty()) {
      text_.DrawCentred(line, text_.FittingSize(line, layout.pixelSize, room), label.GetColor(),
                        {box.x, top, box.width, layout.rowHeight});
    }
    top += layout.rowHeight;
  }
}

void Renderer::DrawOverlay() {
  if (overlay_.empty()) return;
  constexpr int kSize = 20, kMargin = 16;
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
  if (hole.Empty() || from.w != to.w || from.h != to.h) {
    SDL_RenderCopy(renderer_, texture, &from, &to);
    return;
  }
  const int right = from.x + from.w, bottom = from.y + from.h;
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
    if (part.w <= 0 || part.h <= 0) continue;
    const SDL_Rect onScreen{to.x + part.x - from.x, to.y + part.y - from.y, part.w, part.h};
    SDL_RenderCopy(renderer_, texture, &part, &onScreen);
  }
}

// Tints the texture for this draw; false when there is nothing to see.
bool Renderer::PrepareTexture(SDL_Texture* texture, Color colour) {
  const Uint8 alpha = Byte(colour.a);
  if (alpha == 0) return false;
  SDL_SetTextureColorMod(texture, Byte(colour.r), Byte(colour.g), Byte(colour.b));
  SDL_SetTextureAlphaMod(texture, alpha);
  const bool copy = alpha == 255 && sprites_.IsOpaque(texture);
  SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return true;
}

// A picture not drawn yet: its area outlined (and faintly filled), so layout can be judged.
void Renderer::DrawPlaceholder(Rect box, Color colour, bool filled) {
  const SDL_Rect area = Pixels(box);
  if (filled) {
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
