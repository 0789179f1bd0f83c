#include "input/controls_game_scene.h"

namespace skarnwell {

void ControlsGameScene::Start() {}

void ControlsGameScene::CheckForPointerEnterInput(platform::SceneObject* /*pointerObject*/) {}

void ControlsGameScene::CheckForPointerExitInput() {}

void ControlsGameScene::CheckForPointerClickInput(platform::SceneObject* /*pointerObject*/) {}

void ControlsGameScene::CheckForInput() {}

}  // namespace skarnwell
