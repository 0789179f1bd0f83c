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

// A corner icon button's looks and sounds (back, undo, pause, tutorial and story buttons, level
// selection tabs). A tab stays green and not interactable while it is the chosen one.
class UIGeneralButtonCorner : public platform::Behaviour, public platform::PointerHandler {
 public:
  platform::SceneObject* buttonBackground = nullptr;  // with an image
  platform::Image* buttonImage = nullptr;             // the icon
  platform::Image* buttonIndicationImage = nullptr;   // the indicator halo
  platform::AnimationPlayer* buttonAnimator = nullptr;
  platform::AnimationPlayer* buttonIndicationAnimator = nullptr;
  // The widget is a tab.
  bool buttonTabVerifier = false;

 private:
  // ButtonActivation replays the intro only once after each deactivation.
  bool buttonActivationVerifier = false;

 public:
  platform::Color selectedSpecialButtonColor{};

  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerDown() override;
  void OnPointerClick() override;

  // The highlighted look.
  void ButtonSelectedActions();
  // The resting look; a tab becomes interactable again.
  void ButtonDeselectedActions();
  // The pressed look.
  void ButtonOnDownActions();
  // The click look; a tab turns green and not interactable.
  void ButtonOnClickAnimation();
  // The look before the intro animation.
  void ButtonStartSetUp();
  // The intro animation.
  void ButtonStartAnimation();
  // Stands for a press made by a command (keyboard undo or pause).
  void ButtonOnPressedAnimation();
  // Greyed out and not interactable.
  void ButtonDeactivation();
  // Interactable again with its intro, once per deactivation.
  void ButtonActivation();

 private:
  platform::Button* PlatformButton() const;
  // A widget without a platform button counts as interactable.
  bool IsInteractable() const;
  void SetInteractable(bool interactable);
  // An empty path keeps the sprite.
  void SetBackground(std::string_view spritePath, platform::Color colour);
  // Indicator player off, halo alpha 0 (its colour kept).
  void HideIndicator();
  void PlayState(std::string_view state);

  platform::Color colorTransparent{1, 1, 1, 0};
  platform::Color colorSemiTransparent{1, 1, 1, 0.4f};
  platform::Color colorWhite{1, 1, 1, 1};
  platform::Color colorPurple{0.07058824f, 0.078431375f, 0.12941177f, 1};
  platform::Color colorGreen{0.08627451f, 0.9647059f, 0.63529414f, 1};
};

}  // namespace skarnwell
