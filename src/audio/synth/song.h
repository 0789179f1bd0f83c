#pragma once

#include <map>
#include <string>
#include <vector>

#include "audio/synth/voice_params.h"

namespace skarnwell {

struct SongNote {
  float hz = 0;  // 0: a rest
  float beats = 1;
};

// One line of melody, played by one instrument, one note at a time.
struct SongVoice {
  std::string instrument;
  int line = 0;
  std::vector<SongNote> notes;

  float Beats() const;
};

// A music file: a pattern of voices that all last the same number of beats, repeated to fill
// `length` seconds.
struct Song {
  float tempo = 0;  // beats per minute
  float length = 0;
  float fadeIn = 0;
  float fadeOut = 0;
  std::map<std::string, VoiceParams> instruments;
  std::vector<SongVoice> voices;
};

}  // namespace skarnwell
