#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/sprite.h"

namespace platform {

// A picture in the interface, filling its RectTransform.
class Image : public Component {
 public:
  // nullptr: a plain rectangle of the colour.
  const Sprite* GetSprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
  Color GetColor() const { return color_; }
  void SetColor(Color colour) { color_ = colour; }
  // The shown part, 0..1 (progress bars); values outside are clamped.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
  // Whether the image catches pointer hits (see EventSystem::RaycastUI).
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

 private:
  const Sprite* sprite_ = nullptr;
  Color color_{};
  float fillAmount_ = 1;
  bool raycastTarget_ = true;
};

}  // namespace platform
