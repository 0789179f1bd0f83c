#pragma once

#include <string_view>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/pointer_handler.h"

namespace platform {
class AnimationPlayer;
class SceneObject;
class TextLabel;
}  // namespace platform

namespace skarnwell {

// A level button of the level selection. Its selectable child is active only for open levels.
class UIGeneralButtonLevelSelection : public platform::Behaviour, public platform::PointerHandler {
 public:
  platform::SceneObject* buttonBackground = nullptr;  // with an image
  platform::AnimationPlayer* buttonAnimator = nullptr;
  // The selectable button of the level.
  platform::SceneObject* buttonObject = nullptr;
  platform::TextLabel* buttonAreaText = nullptr;
  platform::TextLabel* buttonLevelText = nullptr;
  platform::TextLabel* buttonTurnsText = nullptr;

 private:
  bool buttonSelectedverifier = false;

 public:
  // Set by the level selection when the level is opened, so the button shows its click look.
  bool buttonPressedVerifier = false;
  platform::Color selectedSpecialButtonColor{};

  // Each frame: ButtonSelectedVerifier().
  void Update() override;

  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerClick() override;

  // The look before the intro animation; the level cannot be chosen yet.
  void ButtonStartSetUp();
  // The intro of an open level.
  void ButtonStartAnimation();
  // The intro of a locked level.
  void ButtonStartDisabledAnimation();
  // The highlighted look.
  void ButtonSelectedActions();
  void ButtonDeselectedActions();
  // The click look.
  void ButtonOnClickAnimation();
  // Follows the interface selection and the pressed flag.
  void ButtonSelectedVerifier();

 private:
  // The selectable child is active only for open levels.
  bool IsOpenLevel() const;
  // An empty path keeps the sprite.
  void SetBackground(std::string_view spritePath, platform::Color colour);
  void SetLabelColours(platform::Color area, platform::Color level, platform::Color turns);
  void SetAnimatorEnabled(bool enabled);
  // Disabled and enabled so the state plays from its start.
  void RestartState(std::string_view state);
  void SetButtonObjectActive(bool active);

  platform::Color colorTransparent{1, 1, 1, 0};
  platform::Color colorWhite{1, 1, 1, 1};
  platform::Color colorPurple{0.07058824f, 0.078431375f, 0.12941177f, 1};
};

}  // namespace skarnwell
