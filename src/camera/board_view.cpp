#include "camera/board_view.h"

#include <algorithm>

#include "menus/ui_canvas_scaler.h"
#include "platform/sprite.h"

namespace skarnwell {

namespace {

// Larger than any screen needs: 36 x 8 pixels per unit puts a nine-column board on 2600 pixels.
constexpr int kLargestRatio = 8;

platform::Rect FreeArea(platform::Screen screen, HudShape shape, float scale) {
  const auto width = static_cast<float>(screen.width);
  const auto height = static_cast<float>(screen.height);
  switch (shape) {
    case HudShape::SideColumns: {
      const float left = kHudLeftColumn * scale, right = kHudRightColumn * scale;
      const float top = kHudTopBand * scale;
      return {left, kScreenEdge, width - left - right, height - top - kScreenEdge};
    }
    case HudShape::Tall:
    case HudShape::Wide: {
      const float top = (shape == HudShape::Tall ? kHudTallTopBand : kHudTopBand) * scale;
      const float bottom = kHudBottomBand * scale;
      return {kScreenEdge, bottom, width - 2 * kScreenEdge, height - top - bottom};
    }
  }
  return {0, 0, width, height};
}

bool Fits(const BoardExtent& board, int ratio, const platform::Rect& free) {
  const float perUnit = static_cast<float>(platform::kPixelsPerUnit * ratio);
  return board.Width() * perUnit <= free.width && board.Height() * perUnit <= free.height;
}

// The camera coordinate nearest to `wanted` that keeps [low, high] (world) inside
// [freeLow, freeHigh] (pixels from the screen's centre); centred when it cannot.
float Keep(float wanted, float low, float high, float freeLow, float freeHigh, float perUnit) {
  const float least = high - freeHigh / perUnit;  // a camera below this cuts `high` off
  const float most = low - freeLow / perUnit;     // above this cuts `low` off
  if (least > most) return (least + most) / 2;
  return std::clamp(wanted, least, most);
}

}  // namespace

BoardView ChooseBoardView(platform::Screen screen, const BoardExtent& board) {
  const bool portrait = screen.height > screen.width;
  for (int ratio = kLargestRatio; ratio >= 1; --ratio) {
    const float scale = InterfaceScale(ratio, screen);
    const HudShape shapes[] = {portrait ? HudShape::Tall : HudShape::Wide,
                               portrait ? HudShape::Tall : HudShape::SideColumns};
    for (const HudShape shape : shapes) {
      const platform::Rect free = FreeArea(screen, shape, scale);
      if (Fits(board, ratio, free)) return {ratio, scale, shape, free};
    }
  }
  // Too small a screen for the board even at one pixel per art pixel: the board overflows the
  // free area evenly rather than leaving it on one side.
  const HudShape shape = portrait ? HudShape::Tall : HudShape::Wide;
  const float scale = InterfaceScale(1, screen);
  return {1, scale, shape, FreeArea(screen, shape, scale)};
}

platform::Vector2 FrameCamera(platform::Vector2 focus, platform::Screen screen,
                              const BoardView& view, const BoardExtent& board) {
  const float perUnit = static_cast<float>(platform::kPixelsPerUnit * view.pixelRatio);
  const float centreX = static_cast<float>(screen.width) / 2;
  const float centreY = static_cast<float>(screen.height) / 2;
  const platform::Rect& free = view.free;
  // Upright there is no room to lean into: the board stands centred across.
  if (view.shape == HudShape::Tall) focus.x = (board.left + board.right) / 2;
  // The pieces of the top row count when they fit; the tiles always do.
  const bool headsFit = (board.Height() + board.headRoom) * perUnit <= free.height;
  const float top = board.top + (headsFit ? board.headRoom : 0);
  return {
      Keep(focus.x, board.left, board.right, free.x - centreX, free.x + free.width - centreX,
           perUnit),
      Keep(focus.y, board.bottom, top, free.y - centreY, free.y + free.height - centreY, perUnit)};
}

}  // namespace skarnwell
