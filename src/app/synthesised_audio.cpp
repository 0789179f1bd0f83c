#include "app/synthesised_audio.h"

#include <string>
#include <vector>

#include "audio/synth/music_bank.h"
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
  MusicBank music;
  if (music.LoadFolder(data + "/music", errors)) RegisterAll(music, mixer);
  for (const std::string& error : errors) err << error << "\n";
}

}  // namespace skarnwell
