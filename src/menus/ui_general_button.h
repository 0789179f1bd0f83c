#pragma once

#include <string_view>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/pointer_handler.h"

namespace platform {
class AnimationPlayer;
class Image;
class SceneObject;
class TextLabel;
}  // namespace platform

namespace skarnwell {

// A text menu entry's looks and sounds (title menu, options, pause and level-end menu).
// Keyboard and pad selection show the same highlighted look as the pointer.
class UIGeneralButton : public platform::Behaviour, public platform::PointerHandler {
 public:
  platform::SceneObject* buttonBackground = nullptr;  // with an image
  platform::TextLabel* buttonText = nullptr;
  platform::AnimationPlayer* buttonAnimator = nullptr;
  // The highlighted look shows because the widget is selected.
  bool buttonSelectedverifier = false;
  // Suppresses the highlight sound once (a screen preselecting the entry).
  bool buttonOnStartSoundVerifier = false;
  platform::Color selectedSpecialButtonColor{};

  // Each frame: ButtonSelectedVerifier().
  void Update() override;

  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerClick() override;

  // The enter and leave effects without the interactable test.
  void OnPointerEnterActions();
  void OnPointerExitActions();
  // The look before the intro animation.
  void ButtonStartSetUp();
  // The intro animation.
  void ButtonStartAnimation();
  // The highlighted look.
  void ButtonSelectedActions();
  void ButtonDeselectedActions();
  // The click look; plays the click sound unless the caller already did.
  void ButtonOnClickAnimation(bool soundVerifierOnClick);
  void ButtonOnClickSound();
  // Clears the interface selection and the selected flag.
  void DisableButtonsSelection();
  // Follows the interface selection: selected look on gaining it, deselected on losing it.
  void ButtonSelectedVerifier();

 private:
  // A widget without a platform button counts as interactable.
  bool IsInteractable() const;
  platform::Image* BackgroundImage() const;
  // An empty path keeps the sprite.
  void SetBackground(std::string_view spritePath, platform::Color colour);
  void SetTextColour(platform::Color colour);
  void SetAnimatorEnabled(bool enabled);
  void PlayState(std::string_view state);

  platform::Color colorTransparent{1, 1, 1, 0};
  platform::Color colorWhite{1, 1, 1, 1};
  platform::Color colorPurple{0.07058824f, 0.078431375f, 0.12941177f, 1};
};

}  // namespace skarnwell
