/*
 * Flattens draw commands into float records, one block of text and a numbered list of pictures.
 * Fill rebuilds the records and texts from scratch, while pictures pile up across calls, so a
 * number once given by PictureNumber keeps its meaning for the picture getters. Pointers to
 * records and texts should be fetched again after each Fill, which may move them.
 */
#include "platform/web/draw_buffer.h"

namespace platform::web {

int DrawBuffer::PictureNumber(const Sprite& sprite) {
  // The address of the pixel block is the identity, so copies of a sprite share one number.
  const void* key = sprite.rgba.get();
  if (auto found = numbers_.find(key); found != numbers_.end()) return found->second;
  const int number = static_cast<int>(pictures_.size());
  pictures_.push_back({sprite.rgba, sprite.width, sprite.height});
  numbers_[key] = number;
  return number;
}

void DrawBuffer::Fill(const std::vector<DrawCommand>& commands) {
  records_.clear();
  texts_.clear();
  for (const DrawCommand& command : commands) {
    float picture = -1, extra[3] = {0, 0, 0};
    switch (command.kind) {
      case DrawCommand::Kind::Picture:
        picture = static_cast<float>(PictureNumber(*command.sprite));
        extra[0] = command.flip ? 1.0f : 0.0f;
        break;
      case DrawCommand::Kind::Tiles:
        picture = static_cast<float>(PictureNumber(*command.sprite));
        extra[0] = command.tile.x;
        extra[1] = command.tile.y;
        break;
      case DrawCommand::Kind::Placeholder:
        extra[0] = command.filled ? 1.0f : 0.0f;
        break;
      case DrawCommand::Kind::Text:
        // The byte offset is taken before appending: after a first text "Hello" the next one
        // starts at 5.
        picture = static_cast<float>(texts_.size());
        texts_ += command.text;
        extra[0] = static_cast<float>(command.pixelSize);
        extra[1] = command.room;
        // Length in bytes, not characters, to match the offset.
        extra[2] = static_cast<float>(command.text.size());
        break;
      case DrawCommand::Kind::Clear:
      case DrawCommand::Kind::Fill:
        break;
    }
    const Rect& box = command.box;
    const Color& colour = command.colour;
    // The order is the record layout, and the 2 + 4 + 4 + 3 values must add up to kRecordFloats,
    // by which RecordCount divides.
    records_.insert(records_.end(),
                    {static_cast<float>(command.kind), picture, box.x, box.y, box.width, box.height,
                     colour.r, colour.g, colour.b, colour.a, extra[0], extra[1], extra[2]});
  }
}

const std::uint8_t* DrawBuffer::PictureBytes(int picture) {
  if (picture < 0 || picture >= static_cast<int>(pictures_.size())) return nullptr;
  const std::vector<std::uint32_t>& pixels = *pictures_[picture].pixels;
  // One buffer serves all pictures, so the next call overwrites the bytes returned by this one.
  bytes_.resize(pixels.size() * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::uint32_t rgba = pixels[i];
    // Shifting gives R, G, B, A on any byte order: 0x11223344 becomes 11 22 33 44.
    bytes_[i * 4] = static_cast<std::uint8_t>(rgba >> 24);
    bytes_[i * 4 + 1] = static_cast<std::uint8_t>(rgba >> 16);
    bytes_[i * 4 + 2] = static_cast<std::uint8_t>(rgba >> 8);
    bytes_[i * 4 + 3] = static_cast<std::uint8_t>(rgba);
  }
  return bytes_.data();
}

// An unknown number gives 0, where PictureBytes gives nullptr.
int DrawBuffer::PictureWidth(int picture) const {
  return picture >= 0 && picture < static_cast<int>(pictures_.size()) ? pictures_[picture].width
                                                                      : 0;
}

int DrawBuffer::PictureHeight(int picture) const {
  return picture >= 0 && picture < static_cast<int>(pictures_.size()) ? pictures_[picture].height
                                                                      : 0;
}

}  // namespace platform::web
