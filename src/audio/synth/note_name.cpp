/*
 * Turns a note name into its equal-tempered frequency by way of a MIDI number, or gives nothing
 * for a malformed name.
 */
#include "audio/synth/note_name.h"

#include <cmath>

namespace skarnwell {

namespace {

std::optional<int> Semitone(char letter) {
  constexpr std::string_view kLetters = "CDEFGAB";
  constexpr int kOffsets[] = {0, 2, 4, 5, 7, 9, 11};
  const auto index = kLetters.find(letter);
  if (index == std::string_view::npos) return std::nullopt;
  return kOffsets[index];
}

}  // namespace

std::optional<float> NoteFrequency(std::string_view name) {
  if (name.size() < 2 || name.size() > 3) return std::nullopt;
  auto semitone = Semitone(name[0]);
  if (!semitone) return std::nullopt;
  int shift = 0;
  if (name.size() == 3) {
    if (name[1] != '#' && name[1] != 'b') return std::nullopt;
    shift = name[1] == '#' ? 1 : -1;
  }
  const char octave = name.back();
  if (octave < '0' || octave > '8') return std::nullopt;
  // MIDI puts C4 at 60 and A4 at 69: "A4" gives 12 * 5 + 9 = 69, "Eb4" gives 60 + 4 - 1 = 63.
  const int midi = 12 * (octave - '0' + 1) + *semitone + shift;
  return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

}  // namespace skarnwell
