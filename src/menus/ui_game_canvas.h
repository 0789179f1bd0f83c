#pragma once

#include "platform/behaviour.h"

namespace platform {
class Canvas;
class SceneObject;
}  // namespace platform

namespace skarnwell {

// The root of a level's interface ("UIGameCanvas") and the registry of its panels: the turn
// engine and the hero take each panel's behaviour from the object registered here.
class UIGameCanvas : public platform::Behaviour {
 public:
  platform::Canvas* uICanvas = nullptr;
  platform::SceneObject* UIGameScene = nullptr;
  platform::SceneObject* UISkillSelection = nullptr;
  platform::SceneObject* UIPauseAndGameOver = nullptr;
  platform::SceneObject* UISceneTutorials = nullptr;
  platform::SceneObject* UISceneInterstitials = nullptr;
  platform::SceneObject* UILoadingScreen = nullptr;

  // Scene start: the canvas draws as a screen overlay.
  void Start() override;
};

}  // namespace skarnwell
