#include "app/synthesised_audio.h"

#include <memory>
#include <string>
#include <vector>

#include "audio/synth/music_bank.h"
#include "audio/synth/song_renderer.h"
#include "audio/synth/sound_bank.h"
#include "platform/sdl/mixer_backend.h"

namespace skarnwell {

namespace {

template <class Bank>
void RegisterAll(Bank& bank, platform::sdl::MixerBackend& mixer) {
  for (const std::string& name : bank.Names()) {
    if (const PcmBuffer* buffer = bank.Render(name)) {
      mixer.RegisterSamples(name, buffer->Samples().data(), buffer->FrameCount());
    }
  }
}

}  // namespace

void RegisterSynthesisedAudio(platform::sdl::MixerBackend& mixer, std::ostream& err) {
  const std::string data = SKARNWELL_DATA_DIR;
  std::vector<std::string> errors;
  SoundBank sounds;
  if (sounds.Load(data + "/sounds/effects.txt", errors)) RegisterAll(sounds, mixer);
  // A track is a minute of samples: render each only when it first plays, and keep just the
  // mixer's copy, so start-up stays quick and memory small.
  auto music = std::make_shared<MusicBank>();
  if (music->LoadFolder(data + "/music", errors)) {
    mixer.SetSampleSource([music, &mixer](const std::string& clipName) {
      const Song* song = music->Find(clipName);
      if (song == nullptr) return;
      const PcmBuffer buffer = SongRenderer(*song).Render(SeedFromName(clipName));
      mixer.RegisterSamples(clipName, buffer.Samples().data(), buffer.FrameCount());
    });
  }
  for (const std::string& error : errors) err << error << "\n";
}

}  // namespace skarnwell
