#include "audio/synth/voice_renderer.h"

#include <cmath>
#include <numbers>

#include "audio/synth/low_pass.h"
#include "audio/synth/oscillator.h"
#include "audio/synth/pcm_buffer.h"

namespace skarnwell {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;
}

double PitchPlan::HzAt(double fraction) const {
  if (stepsHz.empty()) return 0;
  if (stepsHz.size() == 1 && slideToHz > 0) {
    // Exponential, so the glide sounds even across octaves.
    return stepsHz[0] * std::pow(slideToHz / stepsHz[0], fraction);
  }
  const auto last = stepsHz.size() - 1;
  const auto step = std::min(last, static_cast<std::size_t>(fraction * stepsHz.size()));
  return stepsHz[step];
}

std::vector<float> VoiceRenderer::Render(const PitchPlan& pitch, std::size_t frames,
                                         bool shaped) const {
  std::vector<float> out(frames);
  Oscillator tone(params_.wave, params_.duty, seed_);
  Oscillator noise(Waveform::Noise, 0, seed_ ^ 0x9e3779b9u);
  LowPass filter(params_.lowpassHz);
  const double seconds = static_cast<double>(frames) / PcmBuffer::kSampleRate;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / PcmBuffer::kSampleRate;
    const double vibrato = 1 + params_.vibratoDepth * std::sin(kTwoPi * params_.vibratoRate * t);
    const float raw = tone.Next(pitch.HzAt(t / seconds) * vibrato);
    const float mixed = (1 - params_.noiseMix) * raw + params_.noiseMix * noise.Noise();
    out[i] = filter.Next(mixed) * Level(t, seconds, shaped);
  }
  return out;
}

float VoiceRenderer::Level(double t, double seconds, bool shaped) const {
  // Tremolo dips from full level, never above it, so the volume stays the peak.
  const double dip = 0.5 - 0.5 * std::cos(kTwoPi * params_.tremoloRate * t);
  auto level = static_cast<float>(1 - params_.tremoloDepth * dip) * params_.volume;
  if (shaped) {
    level *= params_.envelope.LevelAt(static_cast<float>(t), static_cast<float>(seconds));
  }
  return level;
}

}  // namespace skarnwell
