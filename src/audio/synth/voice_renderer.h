#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "audio/synth/voice_params.h"

namespace skarnwell {

// What pitch a voice plays over its length: the steps share the length evenly (an arpeggio); a
// single step may glide to `slideToHz` instead.
struct PitchPlan {
  std::vector<float> stepsHz;
  float slideToHz = 0;  // 0: no glide

  double HzAt(double fraction) const;
};

// Renders one voice: oscillator and noise, low-pass, vibrato, tremolo, envelope and volume.
class VoiceRenderer {
 public:
  VoiceRenderer(const VoiceParams& params, std::uint32_t seed) : params_(params), seed_(seed) {}

  // `frames` samples; with `shaped` false the envelope is left out (a loop has no start or end).
  std::vector<float> Render(const PitchPlan& pitch, std::size_t frames, bool shaped) const;

 private:
  float Level(double t, double seconds, bool shaped) const;

  VoiceParams params_;
  std::uint32_t seed_;
};

}  // namespace skarnwell
