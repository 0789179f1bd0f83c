#pragma once

namespace platform {
class SceneObject;
}

namespace skarnwell {

class LevelResources;
class UIGameCanvas;

// The tutorial window "UISceneTutorials": header, three picture panels, footer with back, close
// and next. Inactive until it opens.
void BuildTutorialWindow(platform::SceneObject& canvas, UIGameCanvas& registry,
                         const LevelResources& resources);
// The story pages "UISceneInterstitials": a full-screen backdrop already shown (level 1 opens
// covered), the illustration, the text in its frame and the next button. Inactive until it opens.
void BuildStoryPages(platform::SceneObject& canvas, UIGameCanvas& registry,
                     const LevelResources& resources);

}  // namespace skarnwell
