#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

namespace platform {

// How a text label's text sits in its box: one row per line, rows of equal height, the text
// size taken from the row height (no larger than body text at the canvas scale).
struct LabelLayout {
  std::vector<std::string> lines;
  float rowHeight = 0;
  int pixelSize = 8;
};

LabelLayout LayOutLabel(const std::string& text, int lineSlots, Rect box, float scaleFactor);

}  // namespace platform
