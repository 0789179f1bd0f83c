#pragma once

#include <cstdint>
#include <string>

#include "platform/behaviour.h"
#include "screens/menu_layout.h"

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
  // The panels' x offsets are in design units; side by side the container lays them out at this
  // share, so three panels fit the narrowest landscape canvas.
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

  // Side by side on wide and short screens; in one column on a tall one (a phone held upright),
  // where three panels side by side would run off the sides. Re-lays an open window at once.
  void ArrangeForShape(MenuShape shape);

 protected:
  // The scene parts the base reads from the derived window.
  virtual platform::SceneObject* PanelsContainer() const = 0;
  virtual platform::SceneObject* Header() const = 0;

 private:
  void LayOutPanels(int32_t numberOfPanels);
  void LayOutColumn(int32_t numberOfPanels);
  float CanvasHeight() const;

  MenuShape shape_ = MenuShape::Wide;
  int32_t shownPanels_ = 0;
};

}  // namespace skarnwell
