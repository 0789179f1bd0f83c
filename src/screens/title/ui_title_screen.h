#pragma once

#include <string>
#include <string_view>

#include "menus/menu_screen.h"
#include "platform/sequence.h"
#include "screens/title/title_screen_states.h"

namespace platform {
class AnimationPlayer;
class Canvas;
class Image;
class SceneObject;
}  // namespace platform

namespace skarnwell {

class AudioManager;
class UILoadingScreen;
class UIReviewRequest_Android;

// The title scene: the start screens on the first visit of a run, the title menu, and the
// options with their four sub-menus (sound, language, reset, credits). Pointer clicks come
// through the widgets' click handlers with pressedVerifier true; keys come through OnMenuKey.
class UITitleScreen : public MenuScreen {
 public:
  static constexpr const char* kStringTable = "Strings_UITitleScreen";
  static constexpr const char* kThreatMarksEntry = "OptionsScreenButtonThreats";
  static constexpr const char* kThreatMarksText = "OptionsScreenThreatsText";

  TitleScreenStates titleScreenState = TitleScreenStates::onTitleScreenStartScreen;
  platform::Canvas* uICanvas = nullptr;
  platform::AnimationPlayer* titleScreenAnimator = nullptr;
  platform::SceneObject* optionsScreen = nullptr;
  platform::SceneObject* optionsScreenSubMenu = nullptr;
  platform::SceneObject* startScreens = nullptr;
  platform::AnimationPlayer* startScreensAnimator = nullptr;
  platform::SceneObject* titleScreenMenu = nullptr;
  // Sound, language, reset game, credits.
  platform::SceneObject* optionsScreenMenu = nullptr;
  platform::SceneObject* optionsBackButton = nullptr;
  platform::SceneObject* optionsSubMenuBackButton = nullptr;
  // Child 0 an image, child 1 a text label.
  platform::SceneObject* optionsScreenHeader = nullptr;
  // Child 0 holds text labels, child 1 images, child 2 is an image.
  platform::SceneObject* optionsScreenControlsContainer = nullptr;
  platform::SceneObject* optionsScreenSubMenuBackground = nullptr;
  // Child 0 and 1 are text labels.
  platform::SceneObject* optionsScreenSubMenuContainer = nullptr;
  // Child 0 on, child 1 off.
  platform::SceneObject* optionsScreenSubMenuSound = nullptr;
  // Child i is locale i.
  platform::SceneObject* optionsScreenSubMenuLanguage = nullptr;
  // Yes, no; the no is preselected.
  platform::SceneObject* optionsScreenSubMenuResetGame = nullptr;
  // Child 0 animated text entries, child 1 animated images.
  platform::SceneObject* optionsScreenSubMenuCredits = nullptr;
  platform::Image* logoEffect = nullptr;
  platform::AnimationPlayer* logoMoonAnimator = nullptr;
  platform::Image* logoMoon = nullptr;
  platform::Image* logoMoonGlow = nullptr;
  platform::Image* logo = nullptr;
  platform::SceneObject* titleScreenBackground = nullptr;
  // Children with sprite renderers.
  platform::SceneObject* titleScreenBackgroundGlows = nullptr;
  platform::SceneObject* optionsScreenSubMenuSelectedIndicator = nullptr;
  UILoadingScreen* loadingScreen = nullptr;
  platform::SceneObject* savingIndicator = nullptr;
  platform::SceneObject* savingIndicatorDemo = nullptr;
  // The start screens were skipped by a pointer click.
  bool skipStartScreensOnClickVerifier = false;
  AudioManager* audioManager = nullptr;
  UIReviewRequest_Android* uiReviewAndroid = nullptr;

  void Start() override;
  // Each frame: StartScreensActiveVerifier.
  void Update() override;
  void OnDestroy() override;
  void OnMenuKey(GameKey key) override;

  // Bound operations.
  void SkipTitleStartScreens(bool skippedOnClickVerifier);
  void TitleScreenOnTitleScreenState();
  void LoadLevelSelectionScreen();
  void LoadOptionsScreen(bool pressedVerifier);
  void RemoveOptionsScreen(bool onClickVerifier, bool onResetGameVerifier);
  void RemoveOptionsScreenOnClick();
  void OptionsSubMenuSound(bool pressedVerifier);
  void OptionsSubMenuLanguage(bool pressedVerifier);
  void OptionsSubMenuResetGame(bool pressedVerifier);
  void OptionsSubMenuCredits(bool pressedVerifier);
  void OptionsSubMenuHideVerifier(bool pressedVerifier);
  void OptionSubMenuSoundOn(bool onClickVerifier);
  void OptionSubMenuSoundOff();
  void OptionSubMenuLanguageChange(int languageIndex);
  // The threat marks entry: each click switches between marks when asked and marks all the
  // time, saved at once.
  void OptionThreatMarksToggle();
  // The entry's words say what is saved now.
  void ShowThreatMarksOption();
  void OptionSubMenuResetGameVerify(bool onClickVerifier);
  void OptionSubMenuResetGameCancel(bool onClickVerifier);
  void UITitleScreenButtonSelectionVerifier();
  void UIOptionsScreenButtonSelectionVerifier();
  void UISubMenuOptionsSoundButtonSelectionVerifier();
  void UISubMenuOptionsLanguageButtonSelectionVerifier();
  void UISubMenuOptionsResetGameButtonSelectionVerifier();
  void UIButtonSelectionReset(std::string_view uiScreenName, platform::SceneObject* uiMenu);
  void DisableButtonsSelection();

  // The timed sequences behind the operations.
  platform::Sequence LocalizationSetUp();
  platform::Sequence showOptionsScreen(bool pressedVerifier);
  platform::Sequence hideOptionsScreen(bool onClickVerifier, bool onResetGameVerifier);
  platform::Sequence OptionsSubMenuShow(bool pressedVerifier, bool selectedVerifier,
                                        int contentAnimationType, int index,
                                        std::string descriptionKey, std::string titleKey,
                                        platform::SceneObject* menu);
  platform::Sequence OptionsSubMenuHide(platform::SceneObject* subMenu, std::string entryName,
                                        bool pressedVerifier, platform::SceneObject* menu);

  void SetUpTitleScreen();
  void SetUpStartScreens();
  void StartScreensActiveVerifier();
  void RemoveStartScreens();
  void StartTitleScreen();
  void OptionsScreenUISetUp();
  void UpdateOptionsMenu();
  void OptionsSubMenuContainerSetup();
  void OptionsSubMenuButtonSelected(platform::SceneObject* menu, int index);
  void ShowTitleLayout(bool shown);

  static void MenuButtonsDeactivate(platform::SceneObject* menu);
  static void MenuButtonsSetUp(platform::SceneObject* menu);
  static void MenuButtonsStart(platform::SceneObject* menu);
  static void MenuButtonsActivate(platform::SceneObject* menu);
  static void ButtonsCornerSetUp(platform::SceneObject* button);
  static void ButtonsCornerStart(platform::SceneObject* button);
  static void ButtonsCornerActivate(platform::SceneObject* button);
  static void ButtonsCornerDeactivate(platform::SceneObject* button);

 private:
  bool InputEnabled() const;
  void Select(std::string_view objectName);
  // The open sub-menu's buttons, or nullptr (credits, no sub-menu).
  platform::SceneObject* OpenSubMenu() const;
  // The first entry of the menu shown now, for keys pressed with nothing selected.
  std::string FirstEntryShown() const;
  void PlaySound(std::string_view name, float delay);
  void PlayMenuMusic();
  void StartSavingIndicator();
  // Plays the click look of the selected entry; its name, or empty when nothing is selected.
  std::string ConfirmSelected();
};

}  // namespace skarnwell
