#pragma once

#include <cstddef>
#include <vector>

#include "audio/synth/pcm_buffer.h"
#include "audio/synth/song.h"

namespace skarnwell {

// Plays a song's pattern over and over until its length is filled, then fades the ends.
class SongRenderer {
 public:
  explicit SongRenderer(const Song& song) : song_(song) {}

  PcmBuffer Render(std::uint32_t seed) const;

 private:
  void AddVoice(const SongVoice& voice, std::uint32_t seed, std::vector<float>& mix) const;
  void Fade(std::vector<float>& mix) const;
  double SecondsPerBeat() const { return 60.0 / song_.tempo; }

  const Song& song_;
};

}  // namespace skarnwell
