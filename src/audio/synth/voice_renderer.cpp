#include "audio/synth/voice_renderer.h"

#include <cmath>

#include "audio/synth/low_pass.h"
#include "audio/synth/oscillator.h"
#include "audio/synth/pcm_buffer.h"
#include "audio/synth/sine_table.h"

namespace skarnwell {

namespace {
// A glide's pitch is worked out every this many samples (0.7 ms): a power per sample would
// cost more than the rest of the voice.
constexpr std::size_t kGlideStride = 32;
}  // namespace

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
  const bool glides = pitch.slideToHz > 0 && pitch.stepsHz.size() == 1;
  double hz = 0;
  const double secondsPerSample = 1.0 / PcmBuffer::kSampleRate;
  const double perSecond = seconds > 0 ? 1 / seconds : 0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) * secondsPerSample;
    if (!glides || i % kGlideStride == 0) hz = pitch.HzAt(t * perSecond);
    const double vibrato = params_.vibratoDepth == 0
                               ? 1
                               : 1 + params_.vibratoDepth * SineOfCycles(params_.vibratoRate * t);
    const float raw = tone.Next(hz * vibrato);
    const float mixed = (1 - params_.noiseMix) * raw + params_.noiseMix * noise.Noise();
    out[i] = filter.Next(mixed) * Level(t, seconds, shaped);
  }
  return out;
}

float VoiceRenderer::Level(double t, double seconds, bool shaped) const {
  // Tremolo dips from full level, never above it, so the volume stays the peak.
  if (params_.tremoloDepth == 0 && !shaped) return params_.volume;
  const double dip =
      params_.tremoloDepth == 0 ? 0 : 0.5 - 0.5 * SineOfCycles(params_.tremoloRate * t + 0.25);
  auto level = static_cast<float>(1 - params_.tremoloDepth * dip) * params_.volume;
  if (shaped) {
    level *= params_.envelope.LevelAt(static_cast<float>(t), static_cast<float>(seconds));
  }
  return level;
}

}  // namespace skarnwell
