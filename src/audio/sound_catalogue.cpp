/*
 * Fills an audio manager's lists from the constant tables of the header, registering a clip with
 * the audio system for each table entry. The loop flag is the same for a whole list, so it is
 * passed in rather than stored per entry.
 */
#include "audio/sound_catalogue.h"

#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "platform/audio_system.h"

namespace skarnwell {

namespace {

const platform::AudioClip* Register(platform::AudioSystem& audio, std::string_view name,
                                    float length) {
  return audio.AddClip({std::string(name), length});
}

template <std::size_t N>
std::vector<Sound> MakeSounds(platform::AudioSystem& audio, const std::array<SoundSpec, N>& specs,
                              bool loop) {
  std::vector<Sound> sounds;
  for (const SoundSpec& entry : specs) {
    Sound sound;
    sound.name = std::string(entry.name);
    sound.clip = Register(audio, entry.name, entry.length);
    sound.loop = loop;
    sounds.push_back(std::move(sound));
  }
  return sounds;
}

// The clip stays null here; the manager gives the slot one when music plays.
Sound MakeTrackSlot(std::string name) {
  Sound slot;
  slot.name = std::move(name);
  return slot;
}

}  // namespace

void ConfigureDefaultSounds(AudioManager& manager, platform::AudioSystem& audio) {
  manager.sounds = MakeSounds(audio, kOneShotSounds, false);
  manager.soundLoops = MakeSounds(audio, kSoundLoops, true);
  manager.soundsOnce = MakeSounds(audio, kSoundsOnce, false);
  manager.tracks = {MakeTrackSlot("TrackA"), MakeTrackSlot("TrackB")};
  // The other lists are replaced by assignment, but this one is appended to, so a second call
  // would otherwise double its entries.
  manager.trackClips.clear();
  for (const TrackSpec& track : kMusicTracks) {
    manager.trackClips.push_back(Register(audio, track.name, track.length));
  }
}

}  // namespace skarnwell
