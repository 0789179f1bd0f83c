#pragma once

#include <string>

#include "scenes/level_source.h"

namespace platform {
class Scene;
class SceneManager;
}  // namespace platform

namespace skarnwell {

// The game's scenes in build order: "TitleScreen" (0), "LevelSelectionScreen" (1), the fifty
// levels "Area1Level1" ... "Area5Level10" (2 to 51, so the next level is always the next
// position) and the test level "Area00Level00" (52). Each level scene reads its file from
// `levels` when it loads.
void RegisterBuildList(platform::SceneManager& scenes, LevelSource levels);

// "Area3Level7" for level 27; "Area00Level00" for the test level 0.
std::string LevelSceneName(int levelNumber);

// Whether the level's file is there to be read: a file with faults still counts (its scene
// says what is wrong), a missing one is a level not made yet.
bool LevelMade(const LevelSource& levels, int levelNumber);

// What a level scene's builder does: loads the file and builds the level, or, for a file that
// is missing, faulty or uses what the game cannot play yet, an object "LevelLoadError" and one
// log line "file:line:col: message" per fault.
void BuildLevelSceneFrom(platform::Scene& scene, const LevelSource& levels, int levelNumber);

}  // namespace skarnwell
