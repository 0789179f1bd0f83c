#include "platform/label_layout.h"

#include <algorithm>
#include <cmath>

namespace platform {

LabelLayout LayOutLabel(const std::string& text, int lineSlots, Rect box, float scaleFactor) {
  LabelLayout layout;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    layout.lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  const int rows = std::max(static_cast<int>(layout.lines.size()), std::max(lineSlots, 1));
  layout.rowHeight = box.height / static_cast<float>(rows);
  // Sized by the row but no larger than body text at this canvas scale, so a label in a big
  // panel does not become a headline.
  const int largest = std::max(8, static_cast<int>(std::lround(28 * scaleFactor)));
  layout.pixelSize = std::clamp(static_cast<int>(layout.rowHeight * 0.7f), 8, largest);
  return layout;
}

}  // namespace platform
