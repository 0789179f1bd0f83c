#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "menus/menu_screen.h"
#include "platform/sequence.h"

namespace platform {
class Canvas;
class Image;
class SceneObject;
class TextLabel;
}  // namespace platform

namespace skarnwell {

class AudioManager;
class UILoadingScreen;

// The level selection: five area tabs, ten level buttons with their medals and turns, the
// area's backdrop and four completion bars. Levels open one after another as they are won.
class UILevelSelectionScreen : public MenuScreen {
 public:
  static constexpr const char* kStringTable = "Strings_UILevelSelectionScreen";
  static constexpr int kAreas = 5;
  static constexpr int kLevelsPerArea = 10;

  platform::Canvas* uICanvas = nullptr;
  // Children 0..4: the tabs of areas 1..5.
  platform::SceneObject* areaTabsMenu = nullptr;
  platform::SceneObject* levelSelectionBackButton = nullptr;
  // Children 0..9: the level button containers of positions 1..10.
  platform::SceneObject* levelButtonsMenu = nullptr;
  // Children 1..7 take the area's backdrop layers.
  platform::SceneObject* levelSelectionBackgroundLayers = nullptr;
  platform::TextLabel* levelAreaName = nullptr;
  platform::Image* levelSelectionProgressBarBig = nullptr;
  platform::Image* levelSelectionProgressBarSmall01 = nullptr;  // levels finished
  platform::Image* levelSelectionProgressBarSmall02 = nullptr;  // treasures
  platform::Image* levelSelectionProgressBarSmall03 = nullptr;  // challenges
  // Children 0..4: the effects of areas 1..5.
  platform::SceneObject* particlesAndEffects = nullptr;
  platform::SceneObject* levelSelectionBackground = nullptr;
  UILoadingScreen* loadingScreen = nullptr;
  // Whether the level's file is in the game yet; levels without one show as not made.
  std::function<bool(int levelNumber)> levelMadeVerifier;

  AudioManager* audioManager = nullptr;
  int32_t selectedArea = 1;
  int32_t selectedAreaBackground = 0;
  int32_t currentSelectedArea = 0;
  int32_t currentActivelevel = 1;

  void Start() override;
  void OnDestroy() override;
  void OnMenuKey(GameKey key) override;

  void SetUpSelectedAreaAndLevel();
  void LoadCurrentLevelData();
  // Bound operations.
  void TabSystemClickActivation(int32_t areaNumber);
  void TabSystemInteractionActivation(int32_t updateAreaIndex);
  void LevelSelectionBackActions(bool onClickVerifier);
  void LoadSelectedLevelScene(int32_t levelNumber);
  void LoadSelectedScene(const std::string& selectedScene);
  void LoadTestLevelScene();
  void SelectLevel();
  void UIResetButtonSelection();

  static int32_t DefineAreaNumber(int32_t levelNumber);
  int32_t DefineLevelRange() const;
  int32_t DefineLevelIndexBasedOnAreaSelected() const;
  // The shown fraction of a completion bar: steps of 0.05, with 0.93 and 0.97 near the top.
  static float ProgressBarRounding(float score);
  platform::Sequence AnimateProgressBar(platform::Image* image, float progressValue,
                                        float delayValue);

  void UpdateAreaName();
  void UpdateHeaderAreaTextAnimation();
  void UpdateBackgroundAnimation();
  bool UpdateBackgroundVerifier() const;
  void LevelSelectionBackgroundAnimation();
  void UpdateActiveParticles();
  void LoadDataIntoTotalCompletionProgressUI();
  void LoadDataIntoLevelButtonsContainers();
  void TabSystemStartButtonsAnimations();
  void LevelButtonsStartAnimation();
  void TabSystemGeneralMethods();

  bool LevelMade(int32_t levelNumber) const;

 private:
  void DeselectAllTabs();
  bool Flag(std::string_view prefix, int32_t levelNumber) const;
  // Arrow keys at the edge of the grid turn to the next area.
  void MoveSelection(GameKey key);

  mutable std::map<int32_t, bool> levelsMade_;
};

}  // namespace skarnwell
