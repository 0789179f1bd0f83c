/*
 * Plays a short story as timed sequences, before the first level or after the last. A verifier
 * fills the page lists, InterstitialShow resets the counter and starts the first page, and each
 * accepted press either turns the page or starts the closing sequence. The image and text lists
 * run in parallel and share interstitialsCounter as their index. buttonNextVerifier holds presses
 * back until a page has come in, and gameLastLevelVerifier decides where closing leads: into the
 * level or out to the menu.
 */
#include "level_ui/ui_scene_interstitials.h"

#include <string>

#include "hero/hero.h"
#include "input/user_input.h"
#include "level_ui/panel_animations.h"
#include "menus/ui_general_button_corner.h"
#include "platform/engine.h"
#include "platform/event_system.h"
#include "platform/resources.h"
#include "platform/scene_object.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"
#include "turn/game_logic.h"

namespace skarnwell {

namespace {

using platform::WaitSeconds;

GameLogic* Logic(platform::Engine& engine) {
  return engine.FindComponent<GameLogic>("GameLogic");
}

// Lets an unset image or text pass through as null, so the fades can be called without a check at
// each call.
platform::SceneObject* OwnerOf(platform::Component* component) {
  return component != nullptr ? &component->Owner() : nullptr;
}

}  // namespace

bool UISceneInterstitials::InterstitialVerifierStart(int32_t levelSelected) {
  if (levelSelected != 1) return false;
  // The lists must be filled before InterstitialShow, which counts the texts and whose first page
  // takes front() of both lists; front() on an empty list is undefined.
  InterstitialsPopulateLevel01();
  InterstitialShow(false);
  return true;
}

bool UISceneInterstitials::InterstitialVerifierEnd(int32_t levelSelected) {
  if (levelSelected != 50) return false;
  GetEngine().Events().SetSelectedObject(nullptr);
  // Remembered until the closing sequence ends, which happens many presses later and does not
  // receive the flag as an argument.
  gameLastLevelVerifier = true;
  InterstitialsPopulateLevel50();
  InterstitialShow(true);
  return true;
}

// Presses made while a page is still fading are ignored here; InterstitialNext itself checks
// nothing, so a direct call skips both conditions.
void UISceneInterstitials::InputInterstitialNext() {
  if (UserInput::IsEnabled() && buttonNextVerifier) InterstitialNext();
}

void UISceneInterstitials::InterstitialShow(bool onLastLevelVerifier) {
  if (GameLogic* logic = Logic(GetEngine())) logic->gameState = GameStates::OnInterstitialState;
  Owner().SetActive(true);
  if (UISIButtonClose != nullptr) UISIButtonClose->SetActive(false);
  buttonNextVerifier = false;
  SetNextButtonInteractable(false);
  interstitialsCounter = 0;
  // Holds the index of the last page, not the page count: four texts give 3.
  interstitialsTotal = static_cast<int32_t>(interstitialListText.size()) - 1;
  StartSequence(InterstitialImageAndTextShow(onLastLevelVerifier));
}

void UISceneInterstitials::InterstitialNext() {
  ++interstitialsCounter;
  if (auto* look = platform::ComponentOf<UIGeneralButtonCorner>(UISIButtonClose)) {
    look->ButtonOnPressedAnimation();
  }
  // With a last index of 3, the press on page 3 raises the counter to 4 and closes; any smaller
  // value is still a valid page.
  if (interstitialsCounter > interstitialsTotal) {
    StartSequence(InterstitialImageAndTextHide());
  } else {
    StartSequence(InterstitialImageAndTextUpdate());
  }
}

void UISceneInterstitials::ShowIllustration(std::string_view imageName) {
  if (UISIImage != nullptr) {
    UISIImage->SetSprite(
        GetEngine().GetResources().LoadSprite("UI/Interstitials/" + std::string(imageName)));
  }
}

// "Images" or "Text", short or "Long", in or out.
void UISceneInterstitials::Fade(platform::SceneObject* object, std::string_view kind, bool in) {
  // Kind "Images" fading in gives "InterstitialsImages_FadeIn"; "TextLong" fading out gives
  // "InterstitialsTextLong_FadeOut".
  panel_kit::RestartAnimation(object,
                              "Interstitials" + std::string(kind) + "_Fade" + (in ? "In" : "Out"));
}

void UISceneInterstitials::SetNextButtonInteractable(bool interactable) {
  if (auto* button = platform::ComponentOf<platform::Button>(UISIButtonClose)) {
    button->SetInteractable(interactable);
  }
}

void UISceneInterstitials::ShowNextButton() {
  if (UISIButtonClose == nullptr) return;
  // Activated before its look is set up and animated; the press is accepted only after that, from
  // the flag below.
  UISIButtonClose->SetActive(true);
  if (auto* look = UISIButtonClose->GetComponent<UIGeneralButtonCorner>()) {
    look->ButtonStartSetUp();
    look->ButtonStartAnimation();
  }
  buttonNextVerifier = true;
  SetNextButtonInteractable(true);
  // Keys and pads turn the page with confirm.
  GetEngine().Events().SetSelectedObject(UISIButtonClose);
}

platform::Sequence UISceneInterstitials::InterstitialImageAndTextShow(bool onLastLevelVerifier) {
  ShowIllustration(interstitialListImages.front());
  if (UISIText != nullptr) UISIText->Bind(kStringTable, interstitialListText.front());
  if (onLastLevelVerifier)
    panel_kit::RestartAnimation(UISIBackground, "InterstitialsBackground_Show");
  co_await WaitSeconds{1};
  panel_kit::RestartAnimation(UISIBackgroundTextContainer, "InterstitialsContainerText_Show");
  panel_kit::PlayPanelSound("UI_OptionsContainer_Open");
  Fade(OwnerOf(UISIImage), "ImagesLong", true);
  Fade(OwnerOf(UISIText), "TextLong", true);
  // Together with the first wait, the next button appears 3 seconds after the story opens.
  co_await WaitSeconds{2};
  ShowNextButton();
}

platform::Sequence UISceneInterstitials::InterstitialImageAndTextUpdate() {
  const auto page = static_cast<std::size_t>(interstitialsCounter);
  // An image entry of "None" keeps the picture of the page before: just the text fades out and in.
  // The image list still needs an entry for each text, or this index would run past its end.
  const bool newImage = interstitialListImages[page] != "None";
  // Closes the input gate for the whole page turn, about 0.6 seconds; the last line opens it
  // again, so an early return added in between would leave input off.
  UserInput::userInputState = UserInputStates::userInputDisable;
  buttonNextVerifier = false;
  SetNextButtonInteractable(false);
  if (newImage) Fade(OwnerOf(UISIImage), "Images", false);
  Fade(OwnerOf(UISIText), "Text", false);
  co_await WaitSeconds{0.3f};
  if (UISIButtonClose != nullptr) UISIButtonClose->SetActive(false);
  // Picture and text are swapped between the fade out and the fade in, so the change itself is not
  // seen.
  if (newImage) ShowIllustration(interstitialListImages[page]);
  if (UISIText != nullptr) UISIText->Bind(kStringTable, interstitialListText[page]);
  if (newImage) Fade(OwnerOf(UISIImage), "Images", true);
  Fade(OwnerOf(UISIText), "Text", true);
  co_await WaitSeconds{0.3f};
  ShowNextButton();
  UserInput::userInputState = UserInputStates::userInputEnable;
}

platform::Sequence UISceneInterstitials::InterstitialImageAndTextHide() {
  // Safe to empty now because closing reads no more pages; a new story has to fill both lists
  // again before it is shown.
  interstitialListImages.clear();
  interstitialListText.clear();
  buttonNextVerifier = false;
  SetNextButtonInteractable(false);
  GetEngine().Events().SetSelectedObject(nullptr);
  GameLogic* logic = Logic(GetEngine());
  if (gameLastLevelVerifier) {
    if (logic != nullptr) logic->gameState = GameStates::None;
  } else {
    if (logic != nullptr) logic->gameState = GameStates::OnStartState;
    // Played only for the opening story, to uncover the level behind it. After the ending the
    // background stays up until the menu scene is called for.
    panel_kit::RestartAnimation(UISIBackground, "InterstitialsBackground_Hide");
  }
  co_await WaitSeconds{0.3f};
  if (UISIButtonClose != nullptr) UISIButtonClose->SetActive(false);
  panel_kit::RestartAnimation(UISIBackgroundTextContainer, "InterstitialsContainerText_Hide");
  panel_kit::PlayPanelSound("UI_OptionsContainer_Open");
  Fade(OwnerOf(UISIImage), "ImagesLong", false);
  Fade(OwnerOf(UISIText), "TextLong", false);
  co_await WaitSeconds{2};
  // Tested a second time because the fades had to finish first, 2.3 seconds in all; the flag is
  // cleared here and not earlier for that reason.
  if (gameLastLevelVerifier) {
    gameLastLevelVerifier = false;
    if (logic != nullptr) logic->MainMenuScene();
  } else {
    Owner().SetActive(false);
    if (Hero* hero = GetEngine().FindComponent<Hero>("Hero")) hero->StartLevel();
  }
}

}  // namespace skarnwell
