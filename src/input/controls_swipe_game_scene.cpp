#include "input/controls_swipe_game_scene.h"

namespace skarnwell {

void ControlsSwipeGameScene::Start() {}

void ControlsSwipeGameScene::Update() {}

void ControlsSwipeGameScene::CheckForSwipes() {}

void ControlsSwipeGameScene::MoveHeroOnSwipe(bool /*moveDirectionVerifier*/,
                                             platform::SceneObject* /*movePosition*/) {}

}  // namespace skarnwell
