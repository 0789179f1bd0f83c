#pragma once

#include <cstddef>
#include <vector>

namespace skarnwell {

// Mono float samples in [-1, 1] at 44100 Hz: what every synthesised sound and track becomes. Mono
// is enough for a phone speaker, and float keeps mixing free of integer overflow; the mixer backend
// converts when it builds its chunks.
class PcmBuffer {
 public:
  static constexpr int kSampleRate = 44100;

  PcmBuffer() = default;
  explicit PcmBuffer(std::vector<float> samples) : samples_(std::move(samples)) {}

  const std::vector<float>& Samples() const { return samples_; }
  std::size_t FrameCount() const { return samples_.size(); }
  double Seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }
  float Peak() const;
  float Rms() const;

  static std::size_t FramesFor(double seconds);

 private:
  std::vector<float> samples_;
};

}  // namespace skarnwell
