/*
 * Works out which of three menu shapes fits the canvas and runs the registered arrangements with
 * it, once when each is added and again from Update when the shape differs from the stored one.
 */
#include "screens/menu_layout.h"

#include <utility>

#include "platform/engine.h"
#include "platform/ui_canvas.h"

namespace skarnwell {

MenuShape ShapeOf(platform::Vector2 canvasUnits) {
  constexpr float kShortHeight = 460;
  if (canvasUnits.y > canvasUnits.x) return MenuShape::Tall;
  return canvasUnits.y < kShortHeight ? MenuShape::Short : MenuShape::Wide;
}

MenuShape ShapeOf(platform::Screen screen, float scale) {
  // The negated test catches NaN as well as zero and negatives, before the division.
  if (!(scale > 0)) scale = 1;
  return ShapeOf(
      {static_cast<float>(screen.width) / scale, static_cast<float>(screen.height) / scale});
}

void MenuLayout::Arrange(std::function<void(MenuShape)> arrangement) {
  arrangement(CurrentShape());
  arrangements_.push_back(std::move(arrangement));
}

// shape_ starts empty, so the first Update runs every arrangement again; arrangements must bear
// repeating.
void MenuLayout::Update() {
  const MenuShape shape = CurrentShape();
  if (shape_ == shape) return;
  shape_ = shape;
  for (const auto& arrangement : arrangements_) arrangement(shape);
}

MenuShape MenuLayout::CurrentShape() const {
  const auto* canvas = Owner().GetComponent<platform::Canvas>();
  return ShapeOf(GetEngine().GetScreen(), canvas != nullptr ? canvas->ScaleFactor() : 1);
}

}  // namespace skarnwell
