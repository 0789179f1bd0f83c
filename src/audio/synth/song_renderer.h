#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "audio/synth/pcm_buffer.h"
#include "audio/synth/song.h"

namespace skarnwell {

// Plays a song's pattern over and over until its length is filled, then fades the ends.
class SongRenderer {
 public:
  explicit SongRenderer(const Song& song) : song_(song) {}

  PcmBuffer Render(std::uint32_t seed) const;
  // The same samples, handed to `sink` a block of `blockFrames` at a time (the last may be
  // shorter), so a minute of music never waits in memory as floats.
  using BlockSink = std::function<void(const float* samples, std::size_t count)>;
  void RenderBlocks(std::uint32_t seed, std::size_t blockFrames, const BlockSink& sink) const;

 private:
  // A note of a voice's pattern, rendered once, and every frame it starts at in the song.
  struct PlacedNote {
    std::vector<float> samples;
    std::vector<std::size_t> starts;
  };

 public:
  // A render in progress, stepped a slice at a time by whoever has the time for it: where there
  // is no thread to render on, a frame of the game can afford a slice. The song must outlive it.
  class Slices {
   public:
    bool Done() const { return next_ >= total_; }
    std::size_t FramesDone() const { return std::min(next_, total_); }
    std::size_t TotalFrames() const { return total_; }
    // The next `frames` samples (fewer at the end) to `sink`; nothing once done.
    void Next(std::size_t frames, const BlockSink& sink);

   private:
    friend class SongRenderer;
    Slices(const SongRenderer& renderer, std::uint32_t seed);

    const Song* song_;
    std::vector<std::vector<PlacedNote>> voices_;
    std::vector<float> block_;
    std::size_t next_ = 0;
    std::size_t total_ = 0;
  };
  Slices StartSlices(std::uint32_t seed) const { return Slices(*this, seed); }

 private:
  std::vector<PlacedNote> PlaceNotes(const SongVoice& voice, std::uint32_t seed) const;
  // Fades in from the song's start and out to its end, on the block starting at frame `first`.
  void ApplyFades(std::vector<float>& block, std::size_t first, std::size_t total) const;
  double SecondsPerBeat() const { return 60.0 / song_.tempo; }

  const Song& song_;
};

}  // namespace skarnwell
