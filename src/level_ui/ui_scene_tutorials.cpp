#include "level_ui/ui_scene_tutorials.h"

namespace skarnwell {

bool UISceneTutorials::TutorialVerificationOnStart(int32_t /*levelSelected*/) {
  return false;
}

void UISceneTutorials::TutorialStartSetUp(bool /*OnStartVerifier*/) {}

}  // namespace skarnwell
