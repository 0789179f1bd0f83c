#pragma once

#include <optional>
#include <string_view>

namespace skarnwell {

// "A4" is 440 Hz; sharps as "D#4", flats as "Eb4"; octaves 0..8.
std::optional<float> NoteFrequency(std::string_view name);

}  // namespace skarnwell
