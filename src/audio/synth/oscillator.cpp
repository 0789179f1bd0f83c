/*
 * Makes each sample from the current phase, then moves the phase on by the pitch.
 */
#include "audio/synth/oscillator.h"

#include <cmath>

#include "audio/synth/pcm_buffer.h"
#include "audio/synth/sine_table.h"

namespace skarnwell {

float Oscillator::Next(double hz) {
  const float sample = wave_ == Waveform::Noise ? Noise() : Shape();
  constexpr double kSecondsPerSample = 1.0 / PcmBuffer::kSampleRate;
  phase_ += hz * kSecondsPerSample;
  // Subtracting the floor rather than 1 holds the range even when one step covers several cycles.
  if (phase_ >= 1) phase_ -= std::floor(phase_);
  return sample;
}

float Oscillator::Noise() {
  // A fixed generator, so a sound renders the same on every machine and in every run.
  noise_ = noise_ * 1664525u + 1013904223u;
  // The top 24 bits over 2^23 run from 0 to just under 2, so the result lies in [-1, 1).
  return static_cast<float>(noise_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

float Oscillator::Shape() const {
  const auto p = static_cast<float>(phase_);
  switch (wave_) {
    case Waveform::Sine:
      return SineOfCycles(phase_);
    case Waveform::Square:
      return p < duty_ ? 1.0f : -1.0f;
    case Waveform::Triangle:
      return p < 0.25f ? 4 * p : (p < 0.75f ? 2 - 4 * p : 4 * p - 4);
    case Waveform::Saw:
      return p < 0.5f ? 2 * p : 2 * p - 2;
    case Waveform::Noise:
      break;
  }
  return 0;
}

}  // namespace skarnwell
