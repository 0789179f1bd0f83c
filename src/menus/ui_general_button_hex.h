#pragma once

#include <string_view>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/pointer_handler.h"

namespace platform {
class AnimationPlayer;
class Button;
class Image;
class SceneObject;
}  // namespace platform

namespace skarnwell {

// The hexagonal cancel button of skill targeting.
class UIGeneralButtonHex : public platform::Behaviour, public platform::PointerHandler {
 public:
  platform::SceneObject* buttonBackground = nullptr;  // with an image
  platform::Image* buttonImage = nullptr;
  platform::Image* buttonIndicationImage = nullptr;
  platform::AnimationPlayer* buttonAnimator = nullptr;
  platform::AnimationPlayer* buttonIndicationAnimator = nullptr;
  platform::Color selectedSpecialButtonColor{};

  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerDown() override;
  void OnPointerClick() override;

  // The highlighted look.
  void ButtonSelectedActions();
  void ButtonDeselectedActions();
  // The pressed look.
  void ButtonOnDownActions();
  // The click look; the button stays not interactable until it is shown again.
  void ButtonOnClickAnimation();
  // Shown and interactable, with its intro animation.
  void ButtonStartSetUp();
  void ButtonStartAnimation();
  // Hidden and not interactable.
  void ButtonHideSetUp();

 private:
  platform::Button* PlatformButton() const;
  // A widget without a platform button counts as interactable.
  bool IsInteractable() const;
  void SetInteractable(bool interactable);
  // An empty path keeps the sprite.
  void SetBackground(std::string_view spritePath, platform::Color colour);
  // Indicator player off, halo alpha 0 (its colour kept).
  void HideIndicator();
  // Disabled and enabled so the state plays from its start.
  void RestartState(std::string_view state);

  platform::Color colorTransparent{1, 1, 1, 0};
  platform::Color colorWhite{1, 1, 1, 1};
  platform::Color colorPurple{0.07058824f, 0.078431375f, 0.12941177f, 1};
};

}  // namespace skarnwell
