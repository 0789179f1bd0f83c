#pragma once

#include <cstdint>
#include <string_view>

#include "level_ui/scene_interstitials.h"
#include "platform/sequence.h"

namespace platform {
class Image;
class SceneObject;
class TextLabel;
}  // namespace platform

namespace skarnwell {

// The story pages before level 1 and after level 50: an illustration and a text per page, a next
// button that shows once a page has come in.
class UISceneInterstitials : public SceneInterstitials {
 public:
  platform::SceneObject* UISIBackground = nullptr;
  platform::SceneObject* UISIBackgroundTextContainer = nullptr;
  platform::TextLabel* UISIText = nullptr;
  platform::Image* UISIImage = nullptr;
  platform::SceneObject* UISIButtonClose = nullptr;  // the next button

  // Level start: shows the opening story for level 1; true when it did (it then starts the hero
  // itself when it closes).
  bool InterstitialVerifierStart(int32_t levelSelected);
  // Next level ordered: shows the ending after level 50; true when it did (it then goes back to
  // the level selection itself).
  bool InterstitialVerifierEnd(int32_t levelSelected);
  // The next button's relay: only while the input gate is open and a page has come in.
  void InputInterstitialNext();
  // Advances one page, or closes after the last.
  void InterstitialNext();
  void InterstitialShow(bool onLastLevelVerifier);

  int32_t PageShown() const { return interstitialsCounter; }
  bool NextAccepted() const { return buttonNextVerifier; }

 private:
  platform::Sequence InterstitialImageAndTextShow(bool onLastLevelVerifier);
  platform::Sequence InterstitialImageAndTextUpdate();
  platform::Sequence InterstitialImageAndTextHide();
  void ShowNextButton();
  void SetNextButtonInteractable(bool interactable);
  void ShowIllustration(std::string_view imageName);
  void Fade(platform::SceneObject* object, std::string_view kind, bool in);

  int32_t interstitialsCounter = 0;
  int32_t interstitialsTotal = 0;
  bool buttonNextVerifier = false;
  bool gameLastLevelVerifier = false;
};

}  // namespace skarnwell
