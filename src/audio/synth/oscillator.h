#pragma once

#include <cstdint>

#include "audio/synth/voice_params.h"

namespace skarnwell {

// One running oscillator: keeps its phase between samples so pitch changes never click.
class Oscillator {
 public:
  Oscillator(Waveform wave, float duty, std::uint32_t seed)
      : wave_(wave), duty_(duty), noise_(seed) {}

  // The next sample at `hz`, in [-1, 1].
  float Next(double hz);
  float Noise();

 private:
  float Shape() const;

  Waveform wave_;
  float duty_;
  double phase_ = 0;  // in cycles, [0, 1)
  std::uint32_t noise_;
};

}  // namespace skarnwell
