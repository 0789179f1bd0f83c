#pragma once

#include <string>

#include "audio/synth/voice_params.h"
#include "audio/synth/voice_renderer.h"

namespace skarnwell {

// One `sound` block of a sound file.
struct SoundDefinition {
  std::string name;
  int line = 0;
  float length = 0;  // seconds
  bool loop = false;
  VoiceParams voice;
  PitchPlan pitch;
};

}  // namespace skarnwell
