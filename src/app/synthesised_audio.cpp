#include "app/synthesised_audio.h"

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "audio/synth/music_bank.h"
#include "audio/synth/song_renderer.h"
#include "audio/synth/sound_bank.h"
#include "platform/sdl/mixer_backend.h"

namespace skarnwell {

namespace {

using platform::sdl::MixerBackend;

// A track is rendered a second at a time and kept only as 16-bit samples.
constexpr std::size_t kTrackBlockFrames = PcmBuffer::kSampleRate;

// Nothing is rendered at start-up, so the first frame is not kept waiting: an effect (under a
// few seconds) renders when it first plays; a track (a minute) renders on another thread and
// starts when ready.
class SynthesisedSampleSource {
 public:
  SynthesisedSampleSource(std::shared_ptr<const SoundBank> sounds,
                          std::shared_ptr<const MusicBank> music, MixerBackend& mixer)
      : sounds_(std::move(sounds)), music_(std::move(music)), mixer_(mixer) {}

  MixerBackend::FutureSamples operator()(const std::string& clipName) const {
    if (auto effect = sounds_->Synthesise(clipName)) {
      mixer_.RegisterSamples(clipName, effect->Samples().data(), effect->FrameCount());
      return {};
    }
    const Song* song = music_->Find(clipName);
    if (song == nullptr) return {};
    // The bank travels with the task: the song must outlive the mixer's wait for it.
    return std::async(std::launch::async, [music = music_, song, seed = SeedFromName(clipName)] {
      std::vector<std::int16_t> track;
      track.reserve(PcmBuffer::FramesFor(song->length));
      SongRenderer(*song).RenderBlocks(
          seed, kTrackBlockFrames, [&track](const float* samples, std::size_t count) {
            const std::vector<std::int16_t> block = MixerBackend::ToSamples16(samples, count);
            track.insert(track.end(), block.begin(), block.end());
          });
      return track;
    });
  }

 private:
  std::shared_ptr<const SoundBank> sounds_;
  std::shared_ptr<const MusicBank> music_;
  MixerBackend& mixer_;
};

}  // namespace

void RegisterSynthesisedAudio(MixerBackend& mixer, std::ostream& err) {
  const std::string data = SKARNWELL_DATA_DIR;
  std::vector<std::string> errors;
  auto sounds = std::make_shared<SoundBank>();
  auto music = std::make_shared<MusicBank>();
  sounds->Load(data + "/sounds/effects.txt", errors);
  music->LoadFolder(data + "/music", errors);
  mixer.SetSampleSource(SynthesisedSampleSource(sounds, music, mixer));
  for (const std::string& error : errors) err << error << "\n";
}

}  // namespace skarnwell
