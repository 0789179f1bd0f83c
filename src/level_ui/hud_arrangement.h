#pragma once

#include "camera/board_view.h"
#include "platform/math.h"

namespace skarnwell {

class UIGameScene;

// Moves the display's parts for the shape the screen calls for (camera/board_view.h): the status
// rows under the pause button on a portrait screen, the cancel button above the skill button
// when the buttons stand in side columns, the level banner and the alert where they never cover
// the board, and the skill panel's row of skills in a band the board leaves free. Built in the
// wide shape; applies a shape only when it changes.
class HudArrangement {
 public:
  // `canvas` is the canvas size in canvas units.
  void Apply(UIGameScene& hud, HudShape shape, platform::Vector2 canvas);

 private:
  void ShiftStatusRows(UIGameScene& hud, platform::Vector2 shift);
  static void ArrangeSkillPanel(UIGameScene& hud, HudShape shape);

  bool applied_ = false;
  HudShape shape_ = HudShape::Wide;
  platform::Vector2 canvas_;
  platform::Vector2 statusShift_;
};

}  // namespace skarnwell
