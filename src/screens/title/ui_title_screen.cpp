/*
 * Drives the title scene as a state machine: titleScreenState names the screen shown, and clicks
 * and menu keys lead to the same actions. Start clears the title, then either plays the start
 * screens, which Update watches until they end, or goes straight to StartTitleScreen. Opening and
 * closing the options and sub-menus run as sequences that disable input, wait a fraction of a
 * second and enable it again; InputEnabled is the gate they share with the actions. A bool passed
 * along tells a pointer press, which leaves nothing selected, from keys, which need a selected
 * entry.
 */
#include "screens/title/ui_title_screen.h"

#include <utility>

#include "audio/audio_manager.h"
#include "input/user_input.h"
#include "menus/saving_indicator.h"
#include "menus/ui_general_button.h"
#include "menus/ui_general_button_corner.h"
#include "menus/ui_loading_screen.h"
#include "menus/ui_review_request_android.h"
#include "platform/animation_clip.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/event_system.h"
#include "platform/localization.h"
#include "platform/persistent_store.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "platform/ui_text.h"
#include "progress/save_data.h"

namespace skarnwell {

namespace {

using platform::Color;
using platform::SceneObject;

// The set-up steps give headings and icons this colour at alpha 0, ready for their fade.
constexpr Color kGreen{0.08627451f, 0.9647059f, 0.63529414f, 1};
constexpr Color kClearWhite{1, 1, 1, 0};
constexpr const char* kContainerOpen =
    "UI/OptionsScreen/OptionsScreenContainer01_Open/OptionsScreenContainer01_Open_00";

platform::AnimationPlayer* PlayerOf(SceneObject* object) {
  return object != nullptr ? object->GetComponent<platform::AnimationPlayer>() : nullptr;
}

void Play(platform::AnimationPlayer* player, std::string_view state) {
  if (player != nullptr) player->Play(state);
}

void Play(SceneObject* object, std::string_view state) {
  Play(PlayerOf(object), state);
}

// Disable, enable, play: the state starts over.
void Restart(SceneObject* object, std::string_view state) {
  platform::AnimationPlayer* player = PlayerOf(object);
  if (player == nullptr) return;
  player->SetEnabled(false);
  player->SetEnabled(true);
  player->Play(state);
}

void SetPlayerEnabled(platform::AnimationPlayer* player, bool enabled) {
  if (player != nullptr) player->SetEnabled(enabled);
}

void SetAlpha(platform::Image* image, float alpha) {
  // The red, green and blue stay as they are, so a tinted image keeps its tint.
  if (image != nullptr) image->SetColor(image->GetColor().WithAlpha(alpha));
}

void SetInteractable(SceneObject* object, bool interactable) {
  if (auto* button = platform::ComponentOf<platform::Button>(object)) {
    button->SetInteractable(interactable);
  }
}

template <class Each>
void ForEachChild(SceneObject* parent, Each&& each) {
  // A null parent counts as having no children, so callers can pass parts that may be unset.
  if (parent == nullptr) return;
  for (std::size_t i = 0; i < parent->ChildCount(); ++i) each(*parent->Child(i));
}

void SetImageSprite(SceneObject* object, std::string_view path) {
  if (auto* image = platform::ComponentOf<platform::Image>(object)) {
    image->SetSprite(object->GetEngine().GetResources().LoadSprite(path));
  }
}

void SetImageColour(SceneObject* object, Color colour) {
  if (auto* image = platform::ComponentOf<platform::Image>(object)) image->SetColor(colour);
}

void SetLabelColour(SceneObject* object, Color colour) {
  if (auto* label = platform::ComponentOf<platform::TextLabel>(object)) label->SetColor(colour);
}

void SetActive(SceneObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

// The set-up steps leave a panel's texts and icons clear; they fade in as it opens.
void FadeInContent(SceneObject* root) {
  // The walk goes through all descendants, since many texts sit in frames that have no player. The
  // root itself is left out: callers play the panel's own opening clip on it.
  ForEachChild(root, [](SceneObject& child) {
    auto* player = child.GetComponent<platform::AnimationPlayer>();
    const platform::AnimationSet* set = player != nullptr ? player->AnimationSetInUse() : nullptr;
    // A child may run a different clip set, so the fade is asked for only where the set holds it.
    if (set != nullptr && set->Find("TitleScreenContent_FadeIn") != nullptr) {
      player->Play("TitleScreenContent_FadeIn");
    }
    FadeInContent(&child);
  });
}

void PlayOnImage(platform::Image* image, std::string_view state) {
  // The player is looked for on the image's own object, where the builder put it.
  if (image != nullptr) Play(&image->Owner(), state);
}

}  // namespace

// The gate that the sequences close while they run. A press that meets it closed is dropped, not
// kept for later.
bool UITitleScreen::InputEnabled() const {
  return UserInput::IsEnabled();
}

// Inactive ones too: an entry may be chosen while its menu is still hidden behind the options.
void UITitleScreen::Select(std::string_view objectName) {
  GetEngine().Events().SetSelectedObject(Owner().GetScene().FindObject(objectName, true));
}

// Without an AudioManager in the scene the title simply stays silent.
void UITitleScreen::PlaySound(std::string_view name, float delay) {
  if (audioManager != nullptr) audioManager->PlaySound(name, delay);
}

void UITitleScreen::PlayMenuMusic() {
  if (audioManager != nullptr) audioManager->PlayTrack("Skarnwell_MainMenus", 5);
}

void UITitleScreen::StartSavingIndicator() {
  if (auto* indicator = platform::ComponentOf<SavingIndicator>(savingIndicator)) {
    indicator->SavingIndicatorStart();
  }
}

// ---- Scene start -------------------------------------------------------------------------

void UITitleScreen::Start() {
  if (uICanvas != nullptr) uICanvas->SetRenderMode(platform::CanvasRenderMode::ScreenSpaceOverlay);
  // The parts are cleared before the branch below, so the title fades in from nothing on both
  // paths.
  SetUpTitleScreen();
  // Found before the branch because StartTitleScreen asks for music and a sound at once.
  audioManager = GetEngine().FindComponent<AudioManager>("AudioManager");
  if (SaveData::onStartVerifier) {
    // Back from another scene: no start screens, the loading cover comes off.
    titleScreenState = TitleScreenStates::onTitleScreen;
    StartTitleScreen();
    if (loadingScreen != nullptr) StartSequence(loadingScreen->LoadSceneRemove());
    return;
  }
  SetUpStartScreens();
  // The store has to go through OnStart before LocalizationSetUp reads the saved language from it.
  SaveData::OnStart(GetEngine().Store());
  StartSequence(LocalizationSetUp());
  uiReviewAndroid = Owner().GetComponent<UIReviewRequest_Android>();
  if (uiReviewAndroid != nullptr) uiReviewAndroid->RequestReviewVerifier();
  // SkipTitleStartScreens refuses while input is disabled, so the start screens can be hurried
  // only once this is set.
  UserInput::userInputState = UserInputStates::userInputEnable;
}

// Polls the start screens each frame; in any other state the verifier returns at once.
void UITitleScreen::Update() {
  StartScreensActiveVerifier();
}

void UITitleScreen::OnDestroy() {
  SaveData::FileSystemUnmount(GetEngine().Store());
}

void UITitleScreen::SetUpTitleScreen() {
  if (logo != nullptr) {
    SetAlpha(logo, 0);
    // The other three parts take the logo's red, green and blue as well as its alpha of 0.
    const Color colour = logo->GetColor().WithAlpha(0);
    for (platform::Image* image : {logoEffect, logoMoon, logoMoonGlow}) {
      if (image != nullptr) image->SetColor(colour);
    }
  }
  // The players are turned off so that no clip runs on the cleared parts before StartTitleScreen
  // enables them again.
  SetPlayerEnabled(titleScreenAnimator, false);
  ForEachChild(titleScreenBackgroundGlows, [](SceneObject& glow) {
    if (auto* sprite = glow.GetComponent<platform::SpriteRenderer>()) {
      sprite->SetColor(sprite->GetColor().WithAlpha(0));
    }
  });
  SetPlayerEnabled(PlayerOf(titleScreenBackground), false);
  SetPlayerEnabled(logoMoonAnimator, false);
  MenuButtonsDeactivate(titleScreenMenu);
  MenuButtonsSetUp(titleScreenMenu);
}

// Spread over frames if need be: the string tables may not be ready at Start, and a locale is
// selected only after they are.
platform::Sequence UITitleScreen::LocalizationSetUp() {
  while (!GetEngine().Strings().IsInitialized()) co_await platform::NextFrame{};
  const int32_t language = GetEngine().Store().GetInt(SaveData::LocData);
  // Any other value (a hand-edited save) keeps the locale the game started with.
  if (language == 0 || language == 1) GetEngine().Strings().SelectLocale(language);
}

// ---- Start screens -----------------------------------------------------------------------

void UITitleScreen::SetUpStartScreens() {
  SetActive(startScreens, true);
  // This state is what makes Update watch the animator and OnMenuKey treat any key as a skip.
  titleScreenState = TitleScreenStates::onTitleScreenStartScreen;
  startScreensAnimator = PlayerOf(startScreens);
  Play(startScreensAnimator, "TitleStartScreens01");
}

void UITitleScreen::StartScreensActiveVerifier() {
  if (titleScreenState != TitleScreenStates::onTitleScreenStartScreen) return;
  // NormalizedTime measures the clip in its own lengths, so 0.5 is halfway and a value above 1
  // means the page has run to its end.
  if (startScreensAnimator == nullptr || startScreensAnimator->NormalizedTime() <= 1) return;
  // The first page hands over to the second; the second ends the start screens.
  if (startScreensAnimator->CurrentStateName() == "TitleStartScreens01") {
    // Skipping the first page leaves the speed at 3; it goes back to 1 so the second page runs at
    // its normal pace unless it is skipped too.
    startScreensAnimator->SetSpeed(1);
    startScreensAnimator->Play("TitleStartScreens02");
    if (startScreens->ChildCount() >= 2) {
      startScreens->Child(0)->SetActive(false);
      startScreens->Child(1)->SetActive(true);
    }
    return;
  }
  // Reached when the second page is done. The cover goes first, so the state is already
  // onTitleScreen when the title starts.
  RemoveStartScreens();
  StartTitleScreen();
}

void UITitleScreen::RemoveStartScreens() {
  SetPlayerEnabled(startScreensAnimator, false);
  SetActive(startScreens, false);
  SetPlayerEnabled(PlayerOf(savingIndicatorDemo), false);
  SetActive(savingIndicatorDemo, false);
  // Leaving the start state also ends the check in Update, so the title is started once.
  titleScreenState = TitleScreenStates::onTitleScreen;
}

void UITitleScreen::SkipTitleStartScreens(bool skippedOnClickVerifier) {
  if (!InputEnabled()) return;
  if (startScreensAnimator != nullptr) {
    // Each page has its own speed; either way the rest of the page plays three times faster.
    const std::string& page = startScreensAnimator->CurrentStateName();
    if (page == "TitleStartScreens01" || page == "TitleStartScreens02") {
      startScreensAnimator->SetSpeed(3);
    }
  }
  // Kept for StartTitleScreen: after a click no entry is selected, after a key the start entry is.
  // With several skips the last one counts.
  skipStartScreensOnClickVerifier = skippedOnClickVerifier;
}

void UITitleScreen::StartTitleScreen() {
  if (!skipStartScreensOnClickVerifier) {
    SceneObject* start = Owner().GetScene().FindObject("TitleScreenButtonGameStart", true);
    if (auto* entry = platform::ComponentOf<UIGeneralButton>(start)) {
      // Set before the entry is selected, so the flag is in place by the time the button hears of
      // it.
      entry->buttonOnStartSoundVerifier = true;
    }
    GetEngine().Events().SetSelectedObject(start);
  }
  // Undoes the disabling in SetUpTitleScreen: each player is enabled before its clip is asked for.
  SetPlayerEnabled(titleScreenAnimator, true);
  Play(titleScreenAnimator, "TitleScreen_Start");
  SetPlayerEnabled(PlayerOf(titleScreenBackground), true);
  Play(titleScreenBackground, "TitleScreenBackgroundGlow_Start");
  SetPlayerEnabled(logoMoonAnimator, true);
  Play(logoMoonAnimator, "TitleScreenMoon_Start");
  // The moon is not in this list because logoMoonAnimator has just been given its own start clip.
  for (platform::Image* part : {logo, logoEffect, logoMoonGlow}) {
    PlayOnImage(part, "TitleScreenLogo_Start");
  }
  MenuButtonsStart(titleScreenMenu);
  // Comes after set-up and start, so the entries take presses only once their opening has begun.
  MenuButtonsActivate(titleScreenMenu);
  PlayMenuMusic();
  PlaySound("UI_Logo_Start", 0.035f);
  GetEngine().Store().SetInt(SaveData::levelSelectionRecordData, 0);
}

void UITitleScreen::TitleScreenOnTitleScreenState() {
  titleScreenState = TitleScreenStates::onTitleScreen;
}

// What the title's off and on clips end in: its logo and menu gone while the options show.
void UITitleScreen::ShowTitleLayout(bool shown) {
  if (titleScreenAnimator == nullptr) return;
  // Only the children are switched. The object that holds the animator stays active, so
  // TitleScreen_On can still be played on it.
  ForEachChild(&titleScreenAnimator->Owner(),
               [shown](SceneObject& part) { part.SetActive(shown); });
}

// ---- Title menu and options --------------------------------------------------------------

void UITitleScreen::LoadLevelSelectionScreen() {
  // The state test ties the start action to the title itself, so it does nothing while the options
  // or the start screens are in front.
  if (titleScreenState != TitleScreenStates::onTitleScreen || !InputEnabled()) return;
  // The entries stop taking clicks before the load is asked for.
  MenuButtonsDeactivate(titleScreenMenu);
  if (loadingScreen != nullptr) loadingScreen->LoadSceneName("LevelSelectionScreen");
}

void UITitleScreen::LoadOptionsScreen(bool pressedVerifier) {
  if (!InputEnabled()) return;
  StartSequence(showOptionsScreen(pressedVerifier));
}

void UITitleScreen::RemoveOptionsScreen(bool onClickVerifier, bool onResetGameVerifier) {
  // The two flags decide what is selected afterwards, in the three branches of hideOptionsScreen.
  StartSequence(hideOptionsScreen(onClickVerifier, onResetGameVerifier));
}

void UITitleScreen::RemoveOptionsScreenOnClick() {
  if (!InputEnabled()) return;
  StartSequence(hideOptionsScreen(true, false));
}

void UITitleScreen::OptionsScreenUISetUp() {
  // Puts header and panel back to their look before opening. The indices follow BuildOptions:
  // header picture 0 and text 1, panel texts 0, images 1 and divider 2. What is cleared here comes
  // back through FadeInContent.
  if (optionsScreenHeader != nullptr) {
    SetImageSprite(optionsScreenHeader->Child(0),
                   "UI/General/UIHeader/UIHeaderOpen/UIHeader_Open_00");
    SetLabelColour(optionsScreenHeader->Child(1), kGreen.WithAlpha(0));
  }
  if (optionsScreenControlsContainer != nullptr) {
    SceneObject& panel = *optionsScreenControlsContainer;
    SetImageSprite(&panel, kContainerOpen);
    ForEachChild(panel.Child(0), [](SceneObject& text) { SetLabelColour(&text, kClearWhite); });
    ForEachChild(panel.Child(1),
                 [](SceneObject& image) { SetImageColour(&image, kGreen.WithAlpha(0)); });
    SetImageColour(panel.Child(2), kClearWhite);
  }
}

void UITitleScreen::UpdateOptionsMenu() {
  // With fewer than two entries there is nothing to wrap, and the second child would not exist.
  if (optionsScreenMenu == nullptr || optionsScreenMenu->ChildCount() < 2) return;
  SceneObject* first = optionsScreenMenu->Child(0);
  SceneObject* second = optionsScreenMenu->Child(1);
  SceneObject* last = optionsScreenMenu->Child(optionsScreenMenu->ChildCount() - 1);
  SceneObject* beforeLast = optionsScreenMenu->Child(optionsScreenMenu->ChildCount() - 2);
  using Direction = platform::NavigationDirection;
  // Replaces all four links of the first and last entries; those between keep what LinkColumn gave
  // them. With the five entries, Up from Sound goes to Credits and Down from Credits to Sound.
  auto wrap = [](SceneObject* entry, SceneObject* up, SceneObject* down) {
    auto* button = platform::ComponentOf<platform::Button>(entry);
    if (button == nullptr) return;
    button->SetNavigation(Direction::Up, up);
    button->SetNavigation(Direction::Down, down);
    button->SetNavigation(Direction::Left, nullptr);
    button->SetNavigation(Direction::Right, nullptr);
  };
  wrap(first, last, second);
  wrap(last, beforeLast, first);
}

platform::Sequence UITitleScreen::showOptionsScreen(bool pressedVerifier) {
  // Input stays off until the last step, so the actions that test the gate cannot start a second
  // transition during the wait.
  UserInput::userInputState = UserInputStates::userInputDisable;
  MenuButtonsDeactivate(titleScreenMenu);
  OptionsScreenUISetUp();
  // Words and looks are put right while the screen is still hidden.
  ShowThreatMarksOption();
  MenuButtonsSetUp(optionsScreenMenu);
  ButtonsCornerSetUp(optionsBackButton);
  UpdateOptionsMenu();
  Play(titleScreenAnimator, "TitleScreen_Off");
  Play(logoMoonAnimator, "TitleScreenMoon_Hide");
  SetActive(optionsScreen, true);
  Play(optionsScreen, "OptionsScreenBackground_Open");
  // Gives the title's off clip a quarter of a second; hiding the layout at once would cut it
  // short.
  co_await platform::WaitSeconds{0.25f};
  ShowTitleLayout(false);
  Play(optionsScreenHeader, "UIHeader_Open");
  FadeInContent(optionsScreenHeader);
  Play(optionsScreenControlsContainer, "OptionsScreenContainer01_ControlsInputOpen");
  FadeInContent(optionsScreenControlsContainer);
  // A pointer needs no selected entry, but keys have to start from one.
  if (pressedVerifier) {
    DisableButtonsSelection();
  } else {
    Select("OptionsScreenButtonSound");
  }
  MenuButtonsStart(optionsScreenMenu);
  MenuButtonsActivate(optionsScreenMenu);
  ButtonsCornerStart(optionsBackButton);
  ButtonsCornerActivate(optionsBackButton);
  PlaySound("UI_OptionsMenu_Start", 0.035f);
  // The state changes only when the screen is ready; until then the closed gate, not the state,
  // holds presses off.
  titleScreenState = TitleScreenStates::onOptionsScreen;
  UserInput::userInputState = UserInputStates::userInputEnable;
}

platform::Sequence UITitleScreen::hideOptionsScreen(bool onClickVerifier,
                                                    bool onResetGameVerifier) {
  UserInput::userInputState = UserInputStates::userInputDisable;
  MenuButtonsDeactivate(optionsScreenMenu);
  // Three ways out, and a click wins over the reset flag. A click leaves nothing selected. A reset
  // by keys selects the start entry. The back key plays the press on the corner button, as no
  // pointer touched it, and returns to the entry that led here.
  if (onClickVerifier) {
    DisableButtonsSelection();
  } else if (onResetGameVerifier) {
    ButtonsCornerDeactivate(optionsBackButton);
    Select("TitleScreenButtonGameStart");
  } else {
    if (auto* back = platform::ComponentOf<UIGeneralButtonCorner>(optionsBackButton)) {
      back->ButtonOnClickAnimation();
    }
    Select("TitleScreenButtonOptions");
  }
  // Leaves a tenth of a second for the press to be seen before the screen goes.
  co_await platform::WaitSeconds{0.1f};
  SetActive(optionsScreen, false);
  titleScreenState = TitleScreenStates::onTitleScreen;
  // The children are active again before TitleScreen_On runs over them.
  ShowTitleLayout(true);
  Play(titleScreenAnimator, "TitleScreen_On");
  Play(logoMoonAnimator, "TitleScreenMoon_Show");
  UserInput::userInputState = UserInputStates::userInputEnable;
  MenuButtonsActivate(titleScreenMenu);
}

// ---- Sub-menus ---------------------------------------------------------------------------

void UITitleScreen::OptionsSubMenuSound(bool pressedVerifier) {
  if (!InputEnabled()) return;
  // Activated while the panel around it is still hidden, so both appear together in
  // OptionsSubMenuShow.
  SetActive(optionsScreenSubMenuSound, true);
  // 1 is off and any other number counts as on, so the result is child 0 or 1 of the pair; a
  // stored 7 gives 0.
  const int32_t sound = GetEngine().Store().GetInt(SaveData::soundData) == 1 ? 1 : 0;
  StartSequence(OptionsSubMenuShow(pressedVerifier, true, 0, sound,
                                   "UITITLESCREEN_SUBMENU_SOUND_DESCRIPTION",
                                   "UITITLESCREEN_SUBMENU_SOUND_NAME", optionsScreenSubMenuSound));
  // Tells OptionsSubMenuHideVerifier which group to close, and OnMenuKey whose choices confirm
  // applies to.
  titleScreenState = TitleScreenStates::onOptionsSubSound;
}

void UITitleScreen::OptionsSubMenuLanguage(bool pressedVerifier) {
  if (!InputEnabled()) return;
  SetActive(optionsScreenSubMenuLanguage, true);
  // A hand-edited save may hold any number: the marker goes to the language in use.
  int32_t language = GetEngine().Store().GetInt(SaveData::LocData);
  const auto locales = static_cast<int32_t>(platform::Localization::Locales().size());
  // Valid numbers run from 0 to the count less one: with two locales, a stored 2 or -1 falls back
  // to the selected one.
  if (language < 0 || language >= locales) language = GetEngine().Strings().SelectedLocale();
  StartSequence(OptionsSubMenuShow(
      pressedVerifier, true, 0, language, "UITITLESCREEN_SUBMENU_LANGUAGE_DESCRIPTION",
      "UITITLESCREEN_SUBMENU_LANGUAGE_NAME", optionsScreenSubMenuLanguage));
  titleScreenState = TitleScreenStates::onOptionsSubLanguage;
}

void UITitleScreen::OptionsSubMenuResetGame(bool pressedVerifier) {
  if (!InputEnabled()) return;
  SetActive(optionsScreenSubMenuResetGame, true);
  // No marker is asked for, as there is no saved choice to show. Index 1 makes keys start on No,
  // so a confirm pressed too soon does not reset the game.
  StartSequence(OptionsSubMenuShow(
      pressedVerifier, false, 0, 1, "UITITLESCREEN_SUBMENU_RESETGAME_DESCRIPTION",
      "UITITLESCREEN_SUBMENU_RESETGAME_NAME", optionsScreenSubMenuResetGame));
  titleScreenState = TitleScreenStates::onOptionsSubReset;
}

void UITitleScreen::OptionsSubMenuCredits(bool pressedVerifier) {
  if (!InputEnabled()) return;
  SetActive(optionsScreenSubMenuCredits, true);
  // The credits have no choices: content type 1 starts their clips, while index -1 and the null
  // menu mean that nothing is selected or marked.
  StartSequence(OptionsSubMenuShow(pressedVerifier, false, 1, -1,
                                   "UITITLESCREEN_SUBMENU_CREDITS_DESCRIPTION",
                                   "UITITLESCREEN_SUBMENU_CREDITS_NAME", nullptr));
  titleScreenState = TitleScreenStates::onOptionsSubCredits;
}

void UITitleScreen::OptionsSubMenuContainerSetup() {
  if (optionsScreenSubMenuContainer == nullptr) return;
  SetImageSprite(optionsScreenSubMenuContainer, kContainerOpen);
  // Heading and description go clear while the panel is hidden and fade in after the wait in
  // OptionsSubMenuShow.
  SetLabelColour(optionsScreenSubMenuContainer->Child(0), kGreen.WithAlpha(0));
  SetLabelColour(optionsScreenSubMenuContainer->Child(1), kClearWhite);
}

// The shared opening of the four sub-menus. The keys are taken by value because the sequence goes
// on after its caller has returned. The index is a child of `menu`, with a negative one standing
// for no choice.
platform::Sequence UITitleScreen::OptionsSubMenuShow(bool pressedVerifier, bool selectedVerifier,
                                                     int contentAnimationType, int index,
                                                     std::string descriptionKey,
                                                     std::string titleKey, SceneObject* menu) {
  UserInput::userInputState = UserInputStates::userInputDisable;
  // The options stay visible behind the panel, so their entries and back button are switched off
  // rather than hidden.
  MenuButtonsDeactivate(optionsScreenMenu);
  ButtonsCornerDeactivate(optionsBackButton);
  if (menu != nullptr) MenuButtonsSetUp(menu);
  OptionsSubMenuContainerSetup();
  ButtonsCornerSetUp(optionsSubMenuBackButton);
  SetActive(optionsScreenSubMenu, true);
  Play(optionsScreenSubMenuBackground, "OptionsScreenMenusBackgroundShow");
  // Restarted and not just played, so the credits run from the beginning at each opening. Texts
  // are child 0 and images child 1.
  if (contentAnimationType != 0 && optionsScreenSubMenuCredits != nullptr) {
    ForEachChild(optionsScreenSubMenuCredits->Child(0), [](SceneObject& entry) {
      Restart(&entry, "OptionsScreenSubMenuContent_Credits");
    });
    ForEachChild(optionsScreenSubMenuCredits->Child(1), [](SceneObject& entry) {
      Restart(&entry, "OptionsScreenSubMenuContent_Credits_Images");
    });
  }
  co_await platform::WaitSeconds{0.2f};
  Play(optionsScreenSubMenuContainer, "OptionsScreenContainer01_Open");
  FadeInContent(optionsScreenSubMenuContainer);
  PlaySound("UI_OptionsContainer_Open", 0.035f);
  // One heading and one description serve all the sub-menus, so they are found by name and bound
  // again at each opening.
  if (auto* title = GetEngine().FindComponent<platform::TextLabel>("OptionsScreenSubMenuTitle")) {
    title->Bind(kStringTable, titleKey);
  }
  if (auto* description =
          GetEngine().FindComponent<platform::TextLabel>("OptionsScreenSubMenuDescription")) {
    description->Bind(kStringTable, descriptionKey);
  }
  // The null and negative cases are taken out first, because the branch below reads a child of
  // `menu` at the index cast to unsigned.
  if (pressedVerifier || index < 0 || menu == nullptr) {
    DisableButtonsSelection();
  } else {
    GetEngine().Events().SetSelectedObject(menu->Child(static_cast<std::size_t>(index)));
  }
  // Marker and selection are separate: the marker shows the setting in force, so it appears after
  // a click too, when nothing is selected.
  if (selectedVerifier) OptionsSubMenuButtonSelected(menu, index);
  if (menu != nullptr) {
    MenuButtonsStart(menu);
    MenuButtonsActivate(menu);
  }
  ButtonsCornerStart(optionsSubMenuBackButton);
  ButtonsCornerActivate(optionsSubMenuBackButton);
  UserInput::userInputState = UserInputStates::userInputEnable;
}

// Called when a sub-menu opens and again when a choice is made, to move the marker there. Without
// a marker or a choice it does nothing.
void UITitleScreen::OptionsSubMenuButtonSelected(SceneObject* menu, int index) {
  SceneObject* marker = optionsScreenSubMenuSelectedIndicator;
  SceneObject* choice =
      menu != nullptr && index >= 0 ? menu->Child(static_cast<std::size_t>(index)) : nullptr;
  if (marker == nullptr || choice == nullptr) return;
  marker->SetActive(true);
  SetPlayerEnabled(PlayerOf(marker), true);
  Play(marker, "UIButtonGeneralSelected_Start");
  // The marker and the buttons lie in frames of the same size, so the choice's place is its.
  auto* markerRect = marker->GetComponent<platform::RectTransform>();
  auto* choiceRect = choice->GetComponent<platform::RectTransform>();
  if (markerRect == nullptr || choiceRect == nullptr) return;
  // Anchors, pivot and position are copied, but not the size, which BuildSubMenu sets for the
  // screen's shape. With the buttons side by side, choice 0 puts the marker at (-96, -86).
  markerRect->SetAnchors(choiceRect->AnchorMin(), choiceRect->AnchorMax());
  markerRect->SetPivot(choiceRect->Pivot());
  markerRect->SetAnchoredPosition(choiceRect->AnchoredPosition());
}

void UITitleScreen::OptionsSubMenuHideVerifier(bool pressedVerifier) {
  if (!InputEnabled()) return;
  // These are the group to hide, the option to select afterwards and the menu whose buttons are
  // switched off. The credits leave the menu null, having no buttons of their own.
  SceneObject* subMenu = nullptr;
  std::string entry;
  SceneObject* menu = nullptr;
  switch (titleScreenState) {
    case TitleScreenStates::onOptionsSubSound:
      subMenu = menu = optionsScreenSubMenuSound;
      entry = "OptionsScreenButtonSound";
      break;
    case TitleScreenStates::onOptionsSubLanguage:
      subMenu = menu = optionsScreenSubMenuLanguage;
      entry = "OptionsScreenButtonLanguage";
      break;
    case TitleScreenStates::onOptionsSubReset:
      subMenu = menu = optionsScreenSubMenuResetGame;
      entry = "OptionsScreenButtonResetGame";
      break;
    case TitleScreenStates::onOptionsSubCredits:
      subMenu = optionsScreenSubMenuCredits;
      entry = "OptionsScreenButtonCredits";
      break;
    default:
      titleScreenState = TitleScreenStates::onOptionsScreen;
      return;
  }
  StartSequence(OptionsSubMenuHide(subMenu, std::move(entry), pressedVerifier, menu));
  // Changed without waiting for the sequence to end, so a state test made during the wait already
  // sees the options.
  titleScreenState = TitleScreenStates::onOptionsScreen;
}

// The entry's name is taken by value, since the sequence outlives the string in its caller.
platform::Sequence UITitleScreen::OptionsSubMenuHide(SceneObject* subMenu, std::string entryName,
                                                     bool pressedVerifier, SceneObject* menu) {
  UserInput::userInputState = UserInputStates::userInputDisable;
  if (menu != nullptr) MenuButtonsDeactivate(menu);
  // After a click the corner button drops its highlighted look. With keys it plays the press
  // instead, and the selection goes back to the entry that opened the sub-menu.
  if (pressedVerifier) {
    ButtonsCornerDeactivate(optionsSubMenuBackButton);
    DisableButtonsSelection();
  } else {
    if (auto* back = platform::ComponentOf<UIGeneralButtonCorner>(optionsSubMenuBackButton)) {
      back->ButtonOnClickAnimation();
    }
    Select(entryName);
  }
  co_await platform::WaitSeconds{0.1f};
  // The group is hidden as well as the panel; otherwise it would show again with the next
  // sub-menu.
  SetActive(subMenu, false);
  SetActive(optionsScreenSubMenu, false);
  // The marker is shared, so it is taken off here. Reset and credits do not place it and would
  // otherwise open with the last one showing.
  SetPlayerEnabled(PlayerOf(optionsScreenSubMenuSelectedIndicator), false);
  SetActive(optionsScreenSubMenuSelectedIndicator, false);
  UserInput::userInputState = UserInputStates::userInputEnable;
  // Gives back what OptionsSubMenuShow switched off behind the panel.
  MenuButtonsActivate(optionsScreenMenu);
  ButtonsCornerActivate(optionsBackButton);
}

// ---- Option actions ----------------------------------------------------------------------

void UITitleScreen::OptionSubMenuSoundOn(bool onClickVerifier) {
  if (!InputEnabled()) return;
  platform::PersistentStore& store = GetEngine().Store();
  // 0 is on, which is also the index of the On button passed to the marker below.
  store.SetInt(SaveData::soundData, 0);
  SaveData::SavePlayerPrefs(store);
  PlayMenuMusic();
  // Keys get their sound here; for a click this handler adds none.
  if (!onClickVerifier) PlaySound("UI_MainButton_Selected", 0);
  OptionsSubMenuButtonSelected(optionsScreenSubMenuSound, 0);
  StartSavingIndicator();
}

void UITitleScreen::OptionSubMenuSoundOff() {
  if (!InputEnabled()) return;
  platform::PersistentStore& store = GetEngine().Store();
  // 1 is off, and again the index of the button the marker moves to.
  store.SetInt(SaveData::soundData, 1);
  SaveData::SavePlayerPrefs(store);
  if (audioManager != nullptr) audioManager->StopTracks();
  OptionsSubMenuButtonSelected(optionsScreenSubMenuSound, 1);
  StartSavingIndicator();
}

void UITitleScreen::OptionThreatMarksToggle() {
  if (!InputEnabled()) return;
  platform::PersistentStore& store = GetEngine().Store();
  // Only 1 means always, so 1 turns into 0 and any other stored number into 1.
  const bool always = SaveData::StoredValue(store, SaveData::threatMarksData) == 1;
  store.SetInt(SaveData::threatMarksData, always ? 0 : 1);
  SaveData::SavePlayerPrefs(store);
  // Reads the setting from the store, so it has to follow the write.
  ShowThreatMarksOption();
  PlaySound("UI_MainButton_Selected", 0);
  StartSavingIndicator();
}

void UITitleScreen::ShowThreatMarksOption() {
  SceneObject* entry =
      optionsScreenMenu != nullptr ? optionsScreenMenu->FindChild(kThreatMarksEntry) : nullptr;
  auto* look = platform::ComponentOf<UIGeneralButton>(entry);
  if (look == nullptr || look->buttonText == nullptr) return;
  const bool always = SaveData::StoredValue(GetEngine().Store(), SaveData::threatMarksData) == 1;
  // The entry is bound to one of two keys, so its words still come from the string table.
  look->buttonText->Bind(std::string(kStringTable), always ? "UITITLESCREEN_OPTIONS_THREATS_ALWAYS"
                                                           : "UITITLESCREEN_OPTIONS_THREATS_ASKED");
}

void UITitleScreen::OptionSubMenuLanguageChange(int languageIndex) {
  if (!InputEnabled()) return;
  // Only the buttons call this, one per locale; a wrong index changes nothing.
  if (!GetEngine().Strings().SelectLocale(languageIndex)) return;
  platform::PersistentStore& store = GetEngine().Store();
  // Stored only once the locale was accepted, so a refused index does not reach the save.
  store.SetInt(SaveData::LocData, languageIndex);
  SaveData::SavePlayerPrefs(store);
  OptionsSubMenuButtonSelected(optionsScreenSubMenuLanguage, languageIndex);
  StartSavingIndicator();
}

void UITitleScreen::OptionSubMenuResetGameVerify(bool onClickVerifier) {
  if (!InputEnabled()) return;
  // Has to come first, because it tests the input gate that hideOptionsScreen closes. The options
  // are then closed by starting the sequence directly, as RemoveOptionsScreenOnClick would refuse
  // once the gate is shut.
  OptionsSubMenuHideVerifier(true);
  StartSequence(hideOptionsScreen(onClickVerifier, true));
  platform::PersistentStore& store = GetEngine().Store();
  SaveData::ResetSaveData(store);
  // The language in use is apart from the stored one, so it is selected again from the store after
  // the reset.
  GetEngine().Strings().SelectLocale(store.GetInt(SaveData::LocData));
  PlayMenuMusic();
  StartSavingIndicator();
}

void UITitleScreen::OptionSubMenuResetGameCancel(bool onClickVerifier) {
  // The gate is tested in there, so a cancel during a transition is dropped as well.
  OptionsSubMenuHideVerifier(onClickVerifier);
}

// ---- Keyboard and controller -------------------------------------------------------------

std::string UITitleScreen::ConfirmSelected() {
  // Gives back the name of the selected entry, or an empty one when nothing is selected, which
  // then matches none of the callers' tests.
  SceneObject* selected = GetEngine().Events().SelectedObject();
  if (selected == nullptr) return {};
  if (auto* entry = selected->GetComponent<UIGeneralButton>()) entry->ButtonOnClickAnimation(false);
  return selected->Name();
}

void UITitleScreen::UITitleScreenButtonSelectionVerifier() {
  const std::string name = ConfirmSelected();
  // The tests use a copy of the name, so a selection changed by the first action does not affect
  // the second.
  if (name == "TitleScreenButtonGameStart") LoadLevelSelectionScreen();
  if (name == "TitleScreenButtonOptions") LoadOptionsScreen(false);
}

void UITitleScreen::UIOptionsScreenButtonSelectionVerifier() {
  const std::string name = ConfirmSelected();
  // The false says that keys are in use, so the sub-menu opens with a selected choice to move
  // from.
  if (name == "OptionsScreenButtonSound") OptionsSubMenuSound(false);
  if (name == "OptionsScreenButtonLanguage") OptionsSubMenuLanguage(false);
  if (name == "OptionsScreenButtonResetGame") OptionsSubMenuResetGame(false);
  if (name == "OptionsScreenButtonCredits") OptionsSubMenuCredits(false);
}

void UITitleScreen::UISubMenuOptionsSoundButtonSelectionVerifier() {
  const std::string name = ConfirmSelected();
  // These names are the ones BuildSubMenu gives the two buttons; renaming one there would leave
  // its key path dead.
  if (name == "OptionsScreenSubMenuButton_Sound_On") OptionSubMenuSoundOn(false);
  if (name == "OptionsScreenSubMenuButton_Sound_Off") OptionSubMenuSoundOff();
}

void UITitleScreen::UISubMenuOptionsLanguageButtonSelectionVerifier() {
  const std::string name = ConfirmSelected();
  // The same locale numbers as in the click handlers of the pair.
  if (name == "OptionsScreenSubMenuButton_Loc_en") OptionSubMenuLanguageChange(0);
  if (name == "OptionsScreenSubMenuButton_Loc_es") OptionSubMenuLanguageChange(1);
}

void UITitleScreen::UISubMenuOptionsResetGameButtonSelectionVerifier() {
  const std::string name = ConfirmSelected();
  // With false the reset ends on the title with its start entry selected, where a click would
  // leave nothing selected.
  if (name == "OptionsScreenSubMenuButton_Reset_Yes") OptionSubMenuResetGameVerify(false);
  if (name == "OptionsScreenSubMenuButton_Reset_No") OptionSubMenuResetGameCancel(false);
}

void UITitleScreen::UIButtonSelectionReset(std::string_view uiScreenName, SceneObject* uiMenu) {
  // Steps in only when nothing is selected, as after a click, so an existing selection stays where
  // it is.
  if (GetEngine().Events().SelectedObject() != nullptr) return;
  Select(uiScreenName);
  ForEachChild(uiMenu, [](SceneObject& entry) {
    if (auto* look = entry.GetComponent<UIGeneralButton>()) look->ButtonDeselectedActions();
  });
}

void UITitleScreen::DisableButtonsSelection() {
  GetEngine().Events().SetSelectedObject(nullptr);
}

SceneObject* UITitleScreen::OpenSubMenu() const {
  switch (titleScreenState) {
    case TitleScreenStates::onOptionsSubSound:
      return optionsScreenSubMenuSound;
    case TitleScreenStates::onOptionsSubLanguage:
      return optionsScreenSubMenuLanguage;
    case TitleScreenStates::onOptionsSubReset:
      return optionsScreenSubMenuResetGame;
    // Null for the credits too: they are open, but offer no choices to move between.
    default:
      return nullptr;
  }
}

std::string UITitleScreen::FirstEntryShown() const {
  SceneObject* menu = nullptr;
  if (titleScreenState == TitleScreenStates::onTitleScreen) menu = titleScreenMenu;
  if (titleScreenState == TitleScreenStates::onOptionsScreen) menu = optionsScreenMenu;
  // An open sub-menu sets its own menu here. For the start screens and the credits no menu is
  // found, and the name comes back empty.
  if (SceneObject* subMenu = OpenSubMenu()) menu = subMenu;
  if (menu == nullptr || menu->ChildCount() == 0) return {};
  return menu->Child(0)->Name();
}

void UITitleScreen::OnMenuKey(GameKey key) {
  // Any menu key counts as a skip here and goes no further, so the key that hurries a page does
  // not also choose an entry.
  if (titleScreenState == TitleScreenStates::onTitleScreenStartScreen) {
    SkipTitleStartScreens(false);
    return;
  }
  switch (key) {
    case GameKey::Confirm:
      // Sorted by state, because each screen has its own entry names to compare with.
      switch (titleScreenState) {
        case TitleScreenStates::onTitleScreen:
          return UITitleScreenButtonSelectionVerifier();
        case TitleScreenStates::onOptionsScreen:
          return UIOptionsScreenButtonSelectionVerifier();
        case TitleScreenStates::onOptionsSubSound:
          return UISubMenuOptionsSoundButtonSelectionVerifier();
        case TitleScreenStates::onOptionsSubLanguage:
          return UISubMenuOptionsLanguageButtonSelectionVerifier();
        case TitleScreenStates::onOptionsSubReset:
          return UISubMenuOptionsResetGameButtonSelectionVerifier();
        default:
          // The credits have nothing to choose: confirm closes them, as back does.
          return OptionsSubMenuHideVerifier(false);
      }
    case GameKey::Back:
      // Back undoes one level: a sub-menu returns to the options, the options to the title, and on
      // the title it does nothing.
      if (titleScreenState == TitleScreenStates::onOptionsScreen) {
        return RemoveOptionsScreen(false, false);
      }
      if (titleScreenState != TitleScreenStates::onTitleScreen) OptionsSubMenuHideVerifier(false);
      return;
    case GameKey::Up:
    case GameKey::Down:
    case GameKey::Left:
    case GameKey::Right: {
      SceneObject* menu = OpenSubMenu();
      if (menu == nullptr) {
        menu = titleScreenState == TitleScreenStates::onTitleScreen ? titleScreenMenu
                                                                    : optionsScreenMenu;
      }
      // The first arrow after a click only brings a selection back; the next one moves it.
      if (GetEngine().Events().SelectedObject() == nullptr) {
        UIButtonSelectionReset(FirstEntryShown(), menu);
        return;
      }
      using Direction = platform::NavigationDirection;
      const Direction direction = key == GameKey::Up     ? Direction::Up
                                  : key == GameKey::Down ? Direction::Down
                                  : key == GameKey::Left ? Direction::Left
                                                         : Direction::Right;
      // Moves along the links set by LinkColumn, LinkPair and UpdateOptionsMenu.
      GetEngine().Events().Navigate(direction);
      return;
    }
    default:
      return;
  }
}

// ---- Menu entries ------------------------------------------------------------------------

void UITitleScreen::MenuButtonsDeactivate(SceneObject* menu) {
  // Takes away the selected look along with the presses, so no entry stays lit under a screen that
  // opens over it.
  ForEachChild(menu, [](SceneObject& entry) {
    SetInteractable(&entry, false);
    if (auto* look = entry.GetComponent<UIGeneralButton>()) {
      look->buttonSelectedverifier = false;
      look->ButtonDeselectedActions();
    }
  });
}

// The first of three steps for a menu that opens: set-up with presses off, MenuButtonsStart for
// the animation, MenuButtonsActivate for the presses. Run last, this one would switch the presses
// off again.
void UITitleScreen::MenuButtonsSetUp(SceneObject* menu) {
  ForEachChild(menu, [](SceneObject& entry) {
    SetInteractable(&entry, false);
    if (auto* look = entry.GetComponent<UIGeneralButton>()) {
      look->ButtonStartSetUp();
      look->buttonSelectedverifier = false;
    }
  });
}

void UITitleScreen::MenuButtonsStart(SceneObject* menu) {
  ForEachChild(menu, [](SceneObject& entry) {
    if (auto* look = entry.GetComponent<UIGeneralButton>()) look->ButtonStartAnimation();
  });
}

// Restores presses only; the look that MenuButtonsDeactivate reset is left as it is.
void UITitleScreen::MenuButtonsActivate(SceneObject* menu) {
  ForEachChild(menu, [](SceneObject& entry) { SetInteractable(&entry, true); });
}

// The same steps for a single corner button, whose look is a UIGeneralButtonCorner instead of a
// UIGeneralButton.
void UITitleScreen::ButtonsCornerSetUp(SceneObject* button) {
  SetInteractable(button, false);
  if (auto* look = platform::ComponentOf<UIGeneralButtonCorner>(button)) look->ButtonStartSetUp();
}

void UITitleScreen::ButtonsCornerStart(SceneObject* button) {
  if (auto* look = platform::ComponentOf<UIGeneralButtonCorner>(button)) {
    look->ButtonStartAnimation();
  }
}

void UITitleScreen::ButtonsCornerActivate(SceneObject* button) {
  SetInteractable(button, true);
}

// Unlike ButtonsCornerSetUp, this resets the look of a button already on show, when its screen
// closes or is covered.
void UITitleScreen::ButtonsCornerDeactivate(SceneObject* button) {
  SetInteractable(button, false);
  if (auto* look = platform::ComponentOf<UIGeneralButtonCorner>(button)) {
    look->ButtonDeselectedActions();
  }
}

}  // namespace skarnwell
