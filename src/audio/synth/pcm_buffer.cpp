/*
 * Measures a buffer's peak and root-mean-square level, and converts seconds to frames.
 */
#include "audio/synth/pcm_buffer.h"

#include <cmath>

namespace skarnwell {

float PcmBuffer::Peak() const {
  float peak = 0;
  for (float s : samples_) peak = std::max(peak, std::fabs(s));
  return peak;
}

float PcmBuffer::Rms() const {
  if (samples_.empty()) return 0;
  double sum = 0;
  for (float s : samples_) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples_.size())));
}

std::size_t PcmBuffer::FramesFor(double seconds) {
  // Rounds to the nearest frame, so a product a hair under 441 still gives 441.
  return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

}  // namespace skarnwell
