#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "audio/sound.h"
#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/sequence.h"

namespace platform {
class SceneObject;
}

namespace skarnwell {

// The game's sounds and music. The first manager to wake is kept for the whole run, so the music
// goes on across scene loads; the managers of later scenes remove themselves.
class AudioManager : public platform::Behaviour {
 public:
  std::vector<Sound> sounds;      // one-shots, each played on an object of its own
  std::vector<Sound> soundLoops;  // one source each, faded out when stopped
  std::vector<Sound> soundsOnce;  // one source each, restarted when played again
  std::vector<Sound> tracks;      // [0] slot A, [1] slot B: the music plays on them in turn
  std::vector<const platform::AudioClip*> trackClips;

  // Run state shared by all managers.
  static inline Sound* trackA = nullptr;
  static inline Sound* trackB = nullptr;
  static inline bool trackPlayingVerifier = false;
  static inline std::string trackClipNameVerifier;
  static inline AudioManager* instance = nullptr;

  // Back to a fresh process, for tests.
  static void ResetRunState();

  void Awake() override;
  void OnDestroy() override;

  void PlaySound(std::string_view soundName, float soundDelay = 0);
  // Starts the sound of `soundObject` after `soundDelay` and removes the object when it is over.
  void PlaySoundAction(platform::SceneObject& soundObject, float soundDelay);

  void PlaySoundLoop(std::string_view soundName, float soundDelay = 0);
  void StopSoundLoop(std::string_view soundName);
  void StopSoundLoopNoFade(std::string_view soundName);
  void StopAllSoundLoops();

  void PlaySoundOnce(std::string_view soundName, float soundDelay = 0);
  void StopSoundPlayingOnce(std::string_view soundName);

  // Starts the music, or cross-fades to another track; the track already playing goes on.
  // `delayOffset`: seconds before a clip's end at which the other slot starts it again.
  void PlayTrack(std::string_view trackClipName, float delayOffset);
  void StopTracks();
  const platform::AudioClip* AudioClipVerifier(std::string_view trackClipName) const;

  // The timed steps behind the calls above.
  platform::Sequence StopSoundLoopActions(Sound& sound);
  platform::Sequence StopSoundPlayingOnceFade(Sound& sound);
  platform::Sequence PlayTrackA(std::string trackClipName, float delayOffset);
  platform::Sequence PlayTrackB(std::string trackClipName, float delayOffset);
  platform::Sequence ChangeTracks(std::string trackClipName, float delayOffset);
  platform::Sequence PlayNextTrack(std::string trackClipName, float delayOffset);

 private:
  bool SoundOff() const;
  // The kept manager when there is one: a duplicate about to remove itself passes calls on.
  AudioManager& Runner();
  Sound* Find(std::vector<Sound>& list, std::string_view soundName, bool needsSource) const;
  platform::SceneObject& SoundParent();
  void CreateSource(Sound& sound, const platform::AudioClip* clip,
                    platform::AudioCategory category);
  // Seconds a slot plays before the other takes over; 0 when the clip cannot repeat.
  float SlotTime(const platform::AudioClip* clip, float delayOffset);
  platform::Sequence FadeOutAndStop(Sound& sound);

  std::string warnedTrack_;  // one warning per track that cannot alternate as asked
};

}  // namespace skarnwell
