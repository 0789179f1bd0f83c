/*
 * Turns the active and the kept scene into one flat list of draw commands, ordered from back to
 * front: the clear, the world's sprites, then the canvases with their widgets. FindView supplies
 * the centre and scale for the world part, while widgets bring their own screen rectangles. Both
 * go through FromTop, so the boxes in the list count pixels from the top of the screen. Pictures
 * without usable pixels become placeholders.
 */
#include "platform/draw_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/label_layout.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "platform/ui_text.h"

namespace platform {

namespace {

// Every object active in the hierarchy of both scenes, in tree order.
template <class Visit>
void WalkActive(SceneObject& object, Visit& visit) {
  // Returning here leaves out the whole subtree, not just this object.
  if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
  visit(object);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) WalkActive(*object.Child(i), visit);
}

// The active scene comes before the kept one. The stable sorts below preserve that for ties, so at
// equal sorting order a canvas of the kept scene lies over one of the active scene.
template <class Visit>
void WalkScenes(Engine& engine, Visit visit) {
  for (Scene* scene : {&engine.ActiveScene(), &engine.KeptScene()}) {
    for (std::size_t i = 0; i < scene->RootCount(); ++i) WalkActive(*scene->Root(i), visit);
  }
}

// Where the world is looked at from: centre in world units, screen pixels per unit.
struct View {
  Vector3 centre{};
  // These defaults stand when there is no MainCamera, and each also when the camera lacks the
  // component that would replace it.
  float pixelsPerUnit = 36;
  Color background{0, 0, 0, 1};
};

View FindView(Engine& engine) {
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

// Collects the commands for one frame. Build moves the list out, so a builder serves for a single
// call.
class ListBuilder {
 public:
  explicit ListBuilder(Engine& engine) : engine_(engine), height_(engine.GetScreen().height) {}

  std::vector<DrawCommand> Build() {
    const View view = FindView(engine_);
    AddWorld(view);
    AddCanvases();
    return std::move(commands_);
  }

 private:
  // A rectangle of screen pixels counted from the bottom, turned to count from the top.
  Rect FromTop(Rect screenRect) const {
    // On a screen 1080 high, a box at y 100 with height 50 has its upper edge at 150 from the
    // bottom, so it starts at 1080 - 100 - 50 = 930 from the top.
    return {screenRect.x, height_ - screenRect.y - screenRect.height, screenRect.width,
            screenRect.height};
  }

  // The reference holds only until the next Add, which may move the vector's elements; callers
  // finish filling in the command before adding another.
  DrawCommand& Add(DrawCommand::Kind kind, Rect box, Color colour) {
    DrawCommand& command = commands_.emplace_back();
    command.kind = kind;
    command.box = box;
    command.colour = colour;
    return command;
  }

  void AddWorld(const View& view) {
    // Must stay the first command, as it would wipe out whatever came before it. Alpha is forced
    // to 1 whatever the camera's colour says.
    Add(DrawCommand::Kind::Clear, {}, view.background.WithAlpha(1));
    std::vector<const SpriteRenderer*> sprites;
    WalkScenes(engine_, [&sprites](SceneObject& object) {
      for (const SpriteRenderer* sprite : object.GetComponents<SpriteRenderer>()) {
        if (sprite->Visible() && sprite->GetSprite() != nullptr) sprites.push_back(sprite);
      }
    });
    std::stable_sort(sprites.begin(), sprites.end(), [](const auto* a, const auto* b) {
      // Lower orders are drawn first and so lie underneath. At equal order the object created
      // earlier does, and sprites on the same object keep the order they were found in.
      if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
      return a->Owner().CreationSerial() < b->Owner().CreationSerial();
    });
    for (const SpriteRenderer* sprite : sprites) AddSprite(*sprite, view);
  }

  void AddSprite(const SpriteRenderer& sprite, const View& view) {
    const Rect world = sprite.WorldBounds();
    const Screen& screen = engine_.GetScreen();
    const float scale = view.pixelsPerUnit;
    // The view's centre lands in the middle of the screen: on one 1280 wide at 36 pixels per unit,
    // a sprite 2 units right of the centre starts at 640 + 72 = 712.
    const Rect onScreen{screen.width * 0.5f + (world.x - view.centre.x) * scale,
                        screen.height * 0.5f + (world.y - view.centre.y) * scale,
                        world.width * scale, world.height * scale};
    const Rect box = FromTop(onScreen);
    const Sprite& picture = *sprite.GetSprite();
    if (PixelsOf(picture) == nullptr) {
      Add(DrawCommand::Kind::Placeholder, box, sprite.GetColor()).filled = true;
      return;
    }
    if (sprite.IsTiled()) {
      const Vector3 worldScale = sprite.Owner().WorldScale();
      DrawCommand& tiles = Add(DrawCommand::Kind::Tiles, box, sprite.GetColor());
      tiles.sprite = &picture;
      // The size of one repeat in screen pixels: at a pixel ratio of 3 and a world scale of 1, a
      // picture 16 wide repeats every 48. The absolute value keeps a mirrored object from giving a
      // negative size.
      tiles.tile = {picture.width * scale / kPixelsPerUnit * std::abs(worldScale.x),
                    picture.height * scale / kPixelsPerUnit * std::abs(worldScale.y)};
      return;
    }
    DrawCommand& drawn = Add(DrawCommand::Kind::Picture, box, sprite.GetColor());
    drawn.sprite = &picture;
    // Two flips cancel out: a flipped sprite on an object mirrored by a negative x scale is drawn
    // unflipped.
    drawn.flip = sprite.FlipX() != (sprite.Owner().WorldScale().x < 0);
  }

  void AddCanvases() {
    // Each canvas found once, so sorting does not look its component up again at every step.
    std::vector<std::pair<SceneObject*, const Canvas*>> canvases;
    WalkScenes(engine_, [&canvases](SceneObject& object) {
      if (const auto* canvas = object.GetComponent<Canvas>())
        canvases.emplace_back(&object, canvas);
    });
    std::stable_sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) {
      return a.second->SortingOrder() < b.second->SortingOrder();
    });
    // Nested canvases are in this list as well, each with its own scale factor, which is why
    // AddWidgets does not go down into them.
    for (const auto& [object, canvas] : canvases) AddWidgets(*object, canvas->ScaleFactor());
  }

  void AddWidgets(SceneObject& object, float scaleFactor) {
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
    // An object without a RectTransform draws nothing itself, but its children are still visited.
    if (const auto* rect = object.GetComponent<RectTransform>()) {
      const Rect box = FromTop(rect->ScreenRect());
      // Image, then label, then children: text lies over its own background, and a child over its
      // parent.
      if (const auto* image = object.GetComponent<Image>()) AddImage(*image, box);
      if (const auto* label = object.GetComponent<TextLabel>()) AddLabel(*label, box, scaleFactor);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
      SceneObject& child = *object.Child(i);
      // A nested canvas is drawn in its own turn of sorting order.
      if (child.GetComponent<Canvas>() == nullptr) AddWidgets(child, scaleFactor);
    }
  }

  void AddImage(const Image& image, Rect box) {
    // Only the width shrinks, so the left edge stays put: a bar 200 wide at a fill of 0.25 is
    // drawn 50 wide.
    box.width *= image.FillAmount();
    // An image without a picture is a plain rectangle of its colour: panels, covers and fades.
    // Hit areas that should not show are given a clear colour by whoever builds them.
    const Sprite* sprite = image.GetSprite();
    if (sprite == nullptr) {
      // A fully clear rectangle would show nothing, so it gets no command.
      if (image.GetColor().a > 0) Add(DrawCommand::Kind::Fill, box, image.GetColor());
      return;
    }
    if (PixelsOf(*sprite) == nullptr) {
      Add(DrawCommand::Kind::Placeholder, box, image.GetColor());
      return;
    }
    Add(DrawCommand::Kind::Picture, box, image.GetColor()).sprite = sprite;
  }

  void AddLabel(const TextLabel& label, Rect box, float scaleFactor) {
    if (!label.IsActiveAndEnabled() || label.Text().empty()) return;
    const LabelLayout layout = LayOutLabel(label.Text(), label.LineSlots(), box, scaleFactor);
    // The lines as one block in the middle of the box; a line wider than its box shrinks rather
    // than running past the plaque behind it.
    const float room = box.width - 2 * std::max(2.0f, layout.rowHeight * 0.15f);
    const float used = layout.rowHeight * static_cast<float>(layout.lines.size());
    // Two rows of 30 in a box 100 high use 60 and start 20 below its top. If the rows need more
    // than the box has, the offset turns negative and they stick out equally above and below.
    float top = box.y + (box.height - used) * 0.5f;
    for (const std::string& line : layout.lines) {
      // An empty line gets no command but still takes up its row, so blank lines keep their space.
      if (!line.empty()) {
        DrawCommand& text = Add(DrawCommand::Kind::Text, {box.x, top, box.width, layout.rowHeight},
                                label.GetColor());
        text.text = line;
        text.pixelSize = layout.pixelSize;
        // The width the text may take, passed on with the command; the line is not measured here.
        text.room = room;
      }
      top += layout.rowHeight;
    }
  }

  Engine& engine_;
  float height_;
  std::vector<DrawCommand> commands_;
};

}  // namespace

std::vector<DrawCommand> BuildDrawList(Engine& engine) {
  return ListBuilder(engine).Build();
}

// Gives the pixels only when they can be drawn: present, with both sizes above 0 and exactly one
// value per pixel, so 256 for a 16x16 picture. Otherwise the answer is null, which the builder
// turns into a placeholder.
const std::vector<std::uint32_t>* PixelsOf(const Sprite& sprite) {
  const std::vector<std::uint32_t>* pixels = sprite.rgba.get();
  if (pixels == nullptr || sprite.width <= 0 || sprite.height <= 0) return nullptr;
  // The cast comes before the multiplication, so the product is not worked out in int, where large
  // sizes could overflow.
  if (pixels->size() != static_cast<std::size_t>(sprite.width) * sprite.height) return nullptr;
  return pixels;
}

}  // namespace platform
