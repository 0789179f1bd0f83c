#pragma once

#include <string>

#include "platform/math.h"

namespace platform {
class SceneObject;
}

namespace skarnwell {

class LevelResources;
class UIGeneralButton;

// A text menu entry, as the level's panels and the menu screens show it: its own image is the
// background whose frames its player plays, then the text, grown by `textGrow` inside it.
UIGeneralButton& BuildMenuEntryButton(platform::SceneObject& parent, std::string name,
                                      const LevelResources& resources,
                                      platform::Vector2 textGrow = {});

}  // namespace skarnwell
