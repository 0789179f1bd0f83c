#include "menus/ui_loading_screen.h"

namespace skarnwell {

void UILoadingScreen::LoadSceneName(std::string /*sceneName*/) {}

void UILoadingScreen::LoadSceneIndex(int32_t /*sceneIndex*/) {}

platform::Sequence UILoadingScreen::LoadSceneRemove() {
  co_return;
}

void UILoadingScreen::LoadSceneAnimationsIn() {}

void UILoadingScreen::LoadSceneAnimationOut() {}

platform::Sequence UILoadingScreen::LoadSceneNameActions(std::string /*sceneName*/) {
  co_return;
}

platform::Sequence UILoadingScreen::LoadSceneIndexActions(int32_t /*sceneIndex*/) {
  co_return;
}

}  // namespace skarnwell
