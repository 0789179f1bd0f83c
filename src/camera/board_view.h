#pragma once

#include "platform/math.h"
#include "platform/screen.h"

namespace skarnwell {

// The floor tiles of a level's cells, in world units, and how far its pieces stand above the
// top row.
struct BoardExtent {
  float left = -4.5f, right = 4.5f, bottom = -1.875f, top = 1.875f;
  float headRoom = 0.55f;
  float Width() const { return right - left; }
  float Height() const { return top - bottom; }
};

// Where the heads-up display goes, chosen with the board's scale:
// - Wide: status rows along the top, buttons along the bottom, the board between;
// - SideColumns: a short landscape screen; the buttons stand in columns left and right of the
//   board, which may reach down to the bottom edge;
// - Tall: portrait; the status rows stack under the pause button and the alerts get a row of
//   their own, all above the board.
enum class HudShape { Wide, SideColumns, Tall };

// Room the display keeps, in canvas units (docs/layout.md).
inline constexpr float kHudTopBand = 92;
inline constexpr float kHudTallTopBand = 202;
inline constexpr float kHudBottomBand = 92;
inline constexpr float kHudLeftColumn = 76;
inline constexpr float kHudRightColumn = 92;
// Screen pixels kept free round the board where nothing else keeps them.
inline constexpr float kScreenEdge = 4;

struct BoardView {
  int pixelRatio = 1;
  float interfaceScale = 1;
  HudShape shape = HudShape::Wide;
  // Screen pixels, y up: where the board's tiles may lie.
  platform::Rect free;
};

// The largest whole pixel ratio at which every tile of the board fits the room the display
// leaves, the display's scale at that ratio and its shape.
BoardView ChooseBoardView(platform::Screen screen, const BoardExtent& board);

// The camera centre nearest to `focus` that keeps every tile of the board (and the pieces above
// the top row, when there is room) inside the view's free area. Upright, the board is centred
// across whatever the focus says.
platform::Vector2 FrameCamera(platform::Vector2 focus, platform::Screen screen,
                              const BoardView& view, const BoardExtent& board);

}  // namespace skarnwell
