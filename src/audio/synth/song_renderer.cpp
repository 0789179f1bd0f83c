/*
 * Synthesises each pitched note of the pattern once, lists the frames it starts at, and mixes
 * those copies into blocks on request. Render and RenderBlocks both run on Slices, whose
 * constructor does all the synthesis up front, so a later step only adds samples and fades them.
 * Positions are counted from the song's start, so the block size does not change the result.
 */
#include "audio/synth/song_renderer.h"

#include <algorithm>

#include "audio/synth/voice_renderer.h"

namespace skarnwell {

namespace {
// Even with no fade asked for, the last note may be cut: never end on a step.
constexpr double kMinimumFadeSeconds = 0.01;
}  // namespace

PcmBuffer SongRenderer::Render(std::uint32_t seed) const {
  std::vector<float> mix;
  mix.reserve(PcmBuffer::FramesFor(song_.length));
  RenderBlocks(seed, PcmBuffer::kSampleRate, [&mix](const float* samples, std::size_t count) {
    mix.insert(mix.end(), samples, samples + count);
  });
  return PcmBuffer(std::move(mix));
}

void SongRenderer::RenderBlocks(std::uint32_t seed, std::size_t blockFrames,
                                const BlockSink& sink) const {
  Slices slices = StartSlices(seed);
  while (!slices.Done()) slices.Next(blockFrames, sink);
}

SongRenderer::Slices::Slices(const SongRenderer& renderer, std::uint32_t seed)
    : song_(&renderer.song_), total_(PcmBuffer::FramesFor(renderer.song_.length)) {
  const Song& song = renderer.song_;
  for (std::size_t v = 0; v < song.voices.size(); ++v) {
    // The voice's index shifts the seed, so two voices on one instrument start from different
    // seeds.
    voices_.push_back(renderer.PlaceNotes(song.voices[v], seed + static_cast<std::uint32_t>(v)));
  }
}

void SongRenderer::Slices::Next(std::size_t frames, const BlockSink& sink) {
  if (Done()) return;
  const std::size_t first = next_;
  // At least one frame is taken, or a block size of zero would keep RenderBlocks looping forever.
  const std::size_t end = std::min(total_, first + std::max<std::size_t>(frames, 1));
  block_.assign(end - first, 0.0f);
  for (const auto& notes : voices_) {
    for (const PlacedNote& note : notes) {
      for (std::size_t start : note.starts) {
        // The part of this note that falls inside the slice.
        const std::size_t from = std::max(start, first);
        // A note of 300 samples starting at 900 fills frames 1000 to 1199 of a slice that begins
        // at 1000; a note outside the slice leaves an empty range.
        const std::size_t to = std::min(start + note.samples.size(), end);
        for (std::size_t frame = from; frame < to; ++frame) {
          block_[frame - first] += note.samples[frame - start];
        }
      }
    }
  }
  SongRenderer(*song_).ApplyFades(block_, first, total_);
  next_ = end;
  // The pointer is into block_, which the next call overwrites, so the sink must use or copy the
  // samples before then.
  sink(block_.data(), block_.size());
}

std::vector<SongRenderer::PlacedNote> SongRenderer::PlaceNotes(const SongVoice& voice,
                                                               std::uint32_t seed) const {
  // The instrument must exist: at() throws for an unknown name.
  const VoiceRenderer renderer(song_.instruments.at(voice.instrument), seed);
  const double pattern = voice.Beats() * SecondsPerBeat();
  std::vector<PlacedNote> placed;
  double beat = 0;
  for (const SongNote& note : voice.notes) {
    const double offset = beat * SecondsPerBeat();
    // Moved on before the rest check, so a rest still takes up its time.
    beat += note.beats;
    if (note.hz <= 0) continue;
    // Rendered once, added at every repeat of the pattern.
    const auto frames = PcmBuffer::FramesFor(note.beats * SecondsPerBeat());
    PlacedNote entry{renderer.Render(PitchPlan{{note.hz}, 0}, frames, true), {}};
    // A pattern of zero length would never reach the end, hence the second test.
    for (double start = offset; start < song_.length && pattern > 0; start += pattern) {
      entry.starts.push_back(PcmBuffer::FramesFor(start));
    }
    placed.push_back(std::move(entry));
  }
  return placed;
}

void SongRenderer::ApplyFades(std::vector<float>& block, std::size_t first,
                              std::size_t total) const {
  const auto fadeIn = PcmBuffer::FramesFor(song_.fadeIn);
  const auto fadeOut = PcmBuffer::FramesFor(std::max<double>(song_.fadeOut, kMinimumFadeSeconds));
  const std::size_t end = first + block.size();
  // Only the frames near either end are touched.
  for (std::size_t frame = first; frame < std::min(end, fadeIn); ++frame) {
    block[frame - first] *= static_cast<float>(frame) / static_cast<float>(fadeIn);
  }
  // The inner min stops the unsigned subtraction from wrapping when the fade is longer than the
  // song. With 1000 frames and a fade of 441, it starts at frame 559 with 440/441 and ends on
  // exactly 0.
  for (std::size_t frame = std::max(first, total - std::min(total, fadeOut)); frame < end;
       ++frame) {
    block[frame - first] *= static_cast<float>(total - 1 - frame) / static_cast<float>(fadeOut);
  }
}

}  // namespace skarnwell
