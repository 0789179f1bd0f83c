/*
 * Covers the screen, loads a scene and later uncovers the new one, closing and opening the shared
 * input state around it. A load request closes input at once, then its sequence plays the "in"
 * animations, waits for them and only then starts loading. LoadSceneRemove() does the reverse and
 * is the one place here that opens input again.
 */
#include "menus/ui_loading_screen.h"

#include <memory>
#include <string_view>

#include "input/user_input.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/event_system.h"

namespace skarnwell {

namespace {

void PlayOn(platform::SceneObject* object, std::string_view state) {
  if (object == nullptr) return;
  if (auto* player = object->GetComponent<platform::AnimationPlayer>()) player->Play(state);
}

// A failed load (a name or position not in the build list) never becomes done: the cover stays
// and input stays closed, but the wait ends instead of polling for ever.
bool LoadSettled(const platform::SceneLoad& load) {
  return load.isDone || load.failed;
}

}  // namespace

void UILoadingScreen::LoadSceneName(std::string sceneName) {
  GetEngine().Events().SetSelectedObject(nullptr);
  UserInput::userInputState = UserInputStates::userInputDisable;
  Owner().SetActive(true);
  // The name is moved into the sequence's own parameter, so it does not depend on this call's
  // argument, which is gone once the method returns.
  StartSequence(LoadSceneNameActions(std::move(sceneName)));
}

void UILoadingScreen::LoadSceneIndex(int32_t sceneIndex) {
  GetEngine().Events().SetSelectedObject(nullptr);
  UserInput::userInputState = UserInputStates::userInputDisable;
  Owner().SetActive(true);
  StartSequence(LoadSceneIndexActions(sceneIndex));
}

platform::Sequence UILoadingScreen::LoadSceneRemove() {
  Owner().SetActive(true);
  LoadSceneAnimationOut();
  co_await platform::WaitSeconds{loadingScreenAnimationTimer};
  Owner().SetActive(false);
  // Comes after the cover's object is switched off, so the sequence must be able to run on past
  // that point; otherwise input would stay closed.
  UserInput::userInputState = UserInputStates::userInputEnable;
}

void UILoadingScreen::LoadSceneAnimationsIn() {
  PlayOn(loadingScreenBackground, "LoadingScreenBackgroundIn");
  PlayOn(loadingScreenIndicator, "LoadingScreenIndicatorIn");
}

void UILoadingScreen::LoadSceneAnimationOut() {
  PlayOn(loadingScreenBackground, "LoadingScreenBackgroundOut");
  PlayOn(loadingScreenIndicator, "LoadingScreenIndicatorOut");
}

platform::Sequence UILoadingScreen::LoadSceneNameActions(std::string sceneName) {
  LoadSceneAnimationsIn();
  // Gives the cover time to close, 0.5 seconds by default, before loading begins.
  co_await platform::WaitSeconds{loadingScreenAnimationTimer};
  const std::shared_ptr<platform::SceneLoad> load = GetEngine().Scenes().LoadSceneAsync(sceneName);
  while (!LoadSettled(*load)) co_await platform::NextFrame{};
}

platform::Sequence UILoadingScreen::LoadSceneIndexActions(int32_t sceneIndex) {
  LoadSceneAnimationsIn();
  co_await platform::WaitSeconds{loadingScreenAnimationTimer};
  const std::shared_ptr<platform::SceneLoad> load = GetEngine().Scenes().LoadSceneAsync(sceneIndex);
  while (!LoadSettled(*load)) co_await platform::NextFrame{};
}

}  // namespace skarnwell
