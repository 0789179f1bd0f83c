#pragma once

#include <cstdint>
#include <string>

#include "platform/behaviour.h"

namespace platform {
class SceneObject;
}

namespace skarnwell {

class UISceneTutorials;

// What every tutorial window shares: the header ("Tutorial 4") and the two or three picture
// panels with their titles and texts. Which tutorial shows is decided by UISceneTutorials.
class SceneTutorials : public platform::Behaviour {
 public:
  static constexpr const char* kStringTable = "Strings_UITutorials";
  // The panels' x offsets are in design units; the container lays them out at this share, so
  // three panels side by side fit the narrowest canvas (a phone held upright).
  static constexpr float kPanelSpacingShare = 0.625f;

  UISceneTutorials* uiTutorials = nullptr;
  bool uiTutorialsInitializeVerifier = false;
  std::string uiTutorialPanelAnimationSuffix;  // "Up", "Right" or "Left"
  platform::SceneObject* uiTutorialPanel01 = nullptr;
  platform::SceneObject* uiTutorialPanel02 = nullptr;
  platform::SceneObject* uiTutorialPanel03 = nullptr;

  // The panel count of tutorials 1 to 10; 0 for any other number.
  static int32_t PanelCount(int32_t tutorial);

  // Shows one tutorial; a number outside 1 to 10 changes only the header.
  void TutorialPopulateVerifier(int32_t currentTutorial, const std::string& animationNameSuffix);
  void TutorialUpdateText(int32_t currentTutorial);
  void TutorialPanelsPositionsUpdate(int32_t currentTutorial, int32_t numberOfPanels);
  void TutorialPanelsReset();
  void TutorialPanelsResetActions(platform::SceneObject* tutorialPanel);
  void TutorialUpdatePanel(int32_t tutorialPanelIndex, float positionXOffset);
  void TutorialPopulatePanels(int32_t numberOfPanels, int32_t currentTutorial);
  void TutorialPanelInfoUpdate(platform::SceneObject* tutorialPanel, int32_t tutorialID,
                               int32_t panelNumber);
  void TutorialPanelGeneralAnimation(platform::SceneObject* tutorialPanel,
                                     const std::string& animationName);

 protected:
  // The scene parts the base reads from the derived window.
  virtual platform::SceneObject* PanelsContainer() const = 0;
  virtual platform::SceneObject* Header() const = 0;
};

}  // namespace skarnwell
