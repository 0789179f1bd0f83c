#include "audio/synth/song_renderer.h"

#include <algorithm>

#include "audio/synth/voice_renderer.h"

namespace skarnwell {

namespace {
// Even with no fade asked for, the last note may be cut: never end on a step.
constexpr double kMinimumFadeSeconds = 0.01;
}  // namespace

PcmBuffer SongRenderer::Render(std::uint32_t seed) const {
  std::vector<float> mix(PcmBuffer::FramesFor(song_.length));
  for (std::size_t v = 0; v < song_.voices.size(); ++v) {
    AddVoice(song_.voices[v], seed + static_cast<std::uint32_t>(v), mix);
  }
  Fade(mix);
  return PcmBuffer(std::move(mix));
}

void SongRenderer::AddVoice(const SongVoice& voice, std::uint32_t seed,
                            std::vector<float>& mix) const {
  const VoiceRenderer renderer(song_.instruments.at(voice.instrument), seed);
  const double pattern = voice.Beats() * SecondsPerBeat();
  double beat = 0;
  for (const SongNote& note : voice.notes) {
    const double offset = beat * SecondsPerBeat();
    beat += note.beats;
    if (note.hz <= 0) continue;
    // Rendered once, added at every repeat of the pattern.
    const auto frames = PcmBuffer::FramesFor(note.beats * SecondsPerBeat());
    const auto samples = renderer.Render(PitchPlan{{note.hz}, 0}, frames, true);
    for (double start = offset; start < song_.length; start += pattern) {
      const auto first = PcmBuffer::FramesFor(start);
      const auto count = std::min(samples.size(), mix.size() - std::min(mix.size(), first));
      for (std::size_t i = 0; i < count; ++i) mix[first + i] += samples[i];
    }
  }
}

void SongRenderer::Fade(std::vector<float>& mix) const {
  const auto fadeIn = PcmBuffer::FramesFor(song_.fadeIn);
  const auto fadeOut = PcmBuffer::FramesFor(std::max<double>(song_.fadeOut, kMinimumFadeSeconds));
  const std::size_t n = mix.size();
  for (std::size_t i = 0; i < n; ++i) {
    float gain = 1;
    if (i < fadeIn) gain *= static_cast<float>(i) / static_cast<float>(fadeIn);
    if (n - i <= fadeOut) gain *= static_cast<float>(n - 1 - i) / static_cast<float>(fadeOut);
    mix[i] *= gain;
  }
}

}  // namespace skarnwell
