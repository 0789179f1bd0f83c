/*
 * Smooths a signal one sample at a time by moving a stored state part of the way towards each
 * input.
 */
#include "audio/synth/low_pass.h"

#include <cmath>
#include <numbers>

#include "audio/synth/pcm_buffer.h"

namespace skarnwell {

LowPass::LowPass(float cutoffHz) {
  // Leaves alpha_ at 1, so Next follows its input unfiltered.
  if (cutoffHz <= 0) return;
  const float dt = 1.0f / PcmBuffer::kSampleRate;
  const float rc = 1.0f / (2 * std::numbers::pi_v<float> * cutoffHz);
  alpha_ = dt / (rc + dt);
}

float LowPass::Next(float input) {
  state_ += alpha_ * (input - state_);
  return state_;
}

}  // namespace skarnwell
