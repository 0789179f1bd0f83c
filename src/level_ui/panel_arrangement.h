#pragma once

#include "platform/screen.h"
#include "screens/menu_layout.h"

namespace skarnwell {

class UIGameCanvas;
class UIPauseAndGameOver;
class UISceneInterstitials;

// The shape the level's panels take on a screen at an interface scale: short on a landscape phone
// (or any landscape canvas under 460 units high), where the pause menu stands in two columns and
// the story page's next button beside its text; tall upright; wide on desktops. On a phone the
// buttons are at least a corner button high, which the interface scale keeps a finger wide.
MenuShape PanelShapeOf(platform::Screen screen, float interfaceScale);

// Medals and titles over one column of buttons (wide, tall), or beside it (short).
void ArrangePauseMenu(UIPauseAndGameOver& menu, MenuShape shape);
// Picture, text and next button in one column (wide, tall), the button beside the text (short).
void ArrangeStoryPages(UISceneInterstitials& story, MenuShape shape);

// Applies the panels' shape for the screen, once the panels are built and again on each change.
class PanelArrangement {
 public:
  void Apply(UIGameCanvas* canvas, MenuShape shape);

 private:
  bool applied_ = false;
  MenuShape shape_ = MenuShape::Wide;
};

}  // namespace skarnwell
