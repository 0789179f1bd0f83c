#pragma once

namespace skarnwell {

struct LevelSceneParts;

// "UIGameCanvas" with its registry and panels: the heads-up display "UIGameScene" (active), and
// the skill panel, pause and level-end menu, tutorials, story pages and loading screen, which are
// inactive until they are opened.
void BuildLevelInterface(LevelSceneParts& parts);

}  // namespace skarnwell
