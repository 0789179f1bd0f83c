#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw_list.h"

namespace platform::web {

// A frame's draw list laid out flat for the page's script: one record of kRecordFloats floats
// a command, the texts side by side in one UTF-8 block, and pictures by number, their pixels
// handed over once.
class DrawBuffer {
 public:
  // kind, picture, x, y, width, height, r, g, b, a, then three that depend on the kind:
  // Picture: flip; Tiles: tile width, tile height; Placeholder: filled;
  // Text: pixel size, room, and the text's length (its start is in the picture slot).
  static constexpr int kRecordFloats = 13;

  void Fill(const std::vector<DrawCommand>& commands);

  const float* Records() const { return records_.data(); }
  int RecordCount() const { return static_cast<int>(records_.size() / kRecordFloats); }
  const char* Texts() const { return texts_.data(); }
  int TextsSize() const { return static_cast<int>(texts_.size()); }

  // A picture's pixels as RGBA bytes, rows from the top; nullptr for an unknown number.
  const std::uint8_t* PictureBytes(int picture);
  int PictureWidth(int picture) const;
  int PictureHeight(int picture) const;

 private:
  struct Picture {
    std::shared_ptr<const std::vector<std::uint32_t>> pixels;  // kept, so its address stays ours
    int width = 0;
    int height = 0;
  };
  int PictureNumber(const Sprite& sprite);

  std::vector<float> records_;
  std::string texts_;
  std::vector<Picture> pictures_;
  std::map<const void*, int> numbers_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace platform::web
