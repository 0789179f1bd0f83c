#pragma once

#include <cstdint>
#include <string>

#include "platform/behaviour.h"
#include "platform/sequence.h"

namespace platform {
class SceneObject;
}

namespace skarnwell {

// Each scene's loading cover. The old scene's copy covers the screen while the next scene loads;
// the new scene's copy uncovers it. Input stays closed from the request until the uncovering ends.
class UILoadingScreen : public platform::Behaviour {
 public:
  platform::SceneObject* loadingScreenBackground = nullptr;  // with an animation player
  platform::SceneObject* loadingScreenIndicator = nullptr;   // with an animation player

  // Closes input, clears the selection, covers the screen and loads the scene of that name.
  void LoadSceneName(std::string sceneName);
  // The same for a build position.
  void LoadSceneIndex(int32_t sceneIndex);
  // Uncovers a freshly started scene and opens input again. The new scene's controller starts it
  // on its own behaviour.
  platform::Sequence LoadSceneRemove();
  // The cover's "in" animations.
  void LoadSceneAnimationsIn();
  // The cover's "out" animations.
  void LoadSceneAnimationOut();

  // The cover-then-load sequences behind LoadSceneName and LoadSceneIndex.
  platform::Sequence LoadSceneNameActions(std::string sceneName);
  platform::Sequence LoadSceneIndexActions(int32_t sceneIndex);

 private:
  // Seconds the in and out animations are given before the next step.
  float loadingScreenAnimationTimer = 0.5f;
};

}  // namespace skarnwell
