#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/screen.h"

namespace skarnwell {

// The shapes a menu screen is laid out for, from its canvas's size in canvas units.
enum class MenuShape {
  Wide,   // landscape with room above and below the menu
  Short,  // landscape under 460 units high (a phone held sideways): tighter rows
  Tall,   // portrait: one column where the wide shapes have two or more
};

MenuShape ShapeOf(platform::Vector2 canvasUnits);
// The shape of a screen in pixels at an interface scale (pixels a canvas unit; none counts as 1).
MenuShape ShapeOf(platform::Screen screen, float scale);

// Lays a menu scene's widgets out for its screen's shape, again whenever a change of window size
// or interface scale changes the shape. On the canvas object, after its scaler.
class MenuLayout : public platform::Behaviour {
 public:
  // Runs `arrangement` at once for the current shape, and on each change of shape.
  void Arrange(std::function<void(MenuShape)> arrangement);
  void Update() override;

  std::optional<MenuShape> Shape() const { return shape_; }

 private:
  MenuShape CurrentShape() const;

  std::vector<std::function<void(MenuShape)>> arrangements_;
  std::optional<MenuShape> shape_;
};

}  // namespace skarnwell
