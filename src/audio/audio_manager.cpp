/*
 * Plays sounds and music through audio sources that one kept manager sets up when it wakes. Calls
 * by name on another manager are served from the kept one's lists. One-shots get a new object per
 * call, while loops and restartable sounds reuse one source each and are faded out by sequences.
 * Music alternates between two slots: the sequence of one starts the clip, waits, then starts the
 * sequence of the other. Changing track fades both slots out, ends all sequences and begins the
 * alternation afresh.
 */
#include "audio/audio_manager.h"

#include <algorithm>

#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/persistent_store.h"
#include "platform/scene_object.h"
#include "progress/save_data.h"

namespace skarnwell {

using platform::AudioCategory;
using platform::AudioClip;
using platform::AudioSource;
using platform::Clamp01;
using platform::NextFixedStep;
using platform::SceneObject;
using platform::Sequence;
using platform::WaitSeconds;

namespace {

constexpr std::string_view kSourcesObjectName = "AudioSources";

// Sets both music slots to a share of their own volume.
void SetSlotVolumes(float fraction) {
  for (Sound* slot : {AudioManager::trackA, AudioManager::trackB}) {
    if (slot != nullptr && slot->source != nullptr) {
      slot->source->SetVolume(slot->volume * fraction);
    }
  }
}

// Gives a slot its clip and starts it; false when the slot cannot play.
bool StartSlot(Sound* slot, const AudioClip* clip) {
  if (slot == nullptr || slot->source == nullptr) return false;
  slot->source->SetClip(clip);
  if (clip == nullptr) return false;
  slot->source->Play();
  return true;
}

void ConfigureSource(AudioSource& source, const Sound& sound, const AudioClip* clip) {
  source.SetClip(clip);
  source.SetVolume(sound.volume);
  source.SetPitch(sound.pitch);
  source.SetLoop(sound.loop);
}

}  // namespace

void AudioManager::ResetRunState() {
  trackA = nullptr;
  trackB = nullptr;
  trackPlayingVerifier = false;
  trackClipNameVerifier.clear();
  instance = nullptr;
}

void AudioManager::Awake() {
  // Comes before the duplicate test because the object belongs to the scene: a later scene gets
  // its own even though its manager goes away again.
  GetEngine().ActiveScene().CreateObject(std::string(kSourcesObjectName));
  // A duplicate leaves before any source is made, so its entries keep a null source and calls on
  // it have to go through Runner.
  if (instance != nullptr) {
    Owner().Destroy();
    return;
  }
  instance = this;
  Owner().KeepAcrossLoads();
  for (Sound& sound : soundLoops) CreateSource(sound, sound.clip, AudioCategory::Effect);
  for (Sound& sound : soundsOnce) CreateSource(sound, sound.clip, AudioCategory::Effect);
  // The music picks the slots' clips when it plays.
  for (Sound& slot : tracks) CreateSource(slot, nullptr, AudioCategory::Music);
  // These point into the vector, so adding to or replacing tracks later could leave them dangling.
  // With fewer than two entries trackB stays null and PlayTrack only warns.
  if (!tracks.empty()) trackA = &tracks[0];
  if (tracks.size() > 1) trackB = &tracks[1];
}

void AudioManager::OnDestroy() {
  // A duplicate's destruction must not clear the state the kept manager is still using.
  if (instance == this) ResetRunState();
}

void AudioManager::CreateSource(Sound& sound, const AudioClip* clip, AudioCategory category) {
  auto& source = Owner().AddComponent<AudioSource>();
  ConfigureSource(source, sound, clip);
  source.SetCategory(category);
  sound.source = &source;
}

bool AudioManager::SoundOff() const {
  return GetEngine().Store().GetInt(SaveData::soundData) != 0;
}

AudioManager& AudioManager::Runner() {
  return instance != nullptr ? *instance : *this;
}

// Takes the first entry with exactly this name. One-shots pass false for needsSource, since Awake
// gives their entries no source; the other lists pass true, so callers can use the source without
// a check.
Sound* AudioManager::Find(std::vector<Sound>& list, std::string_view soundName,
                          bool needsSource) const {
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const Sound& sound) { return sound.name == soundName; });
  if (it == list.end()) {
    Log().Warning("AudioManager: no sound \"" + std::string(soundName) + "\"");
    return nullptr;
  }
  if (needsSource && it->source == nullptr) {
    Log().Warning("AudioManager: sound \"" + std::string(soundName) + "\" has no source");
    return nullptr;
  }
  return &*it;
}

SceneObject& AudioManager::SoundParent() {
  // Looked up each time: the object belongs to the scene and goes with it at the next load.
  if (SceneObject* parent = GetEngine().FindObject(kSourcesObjectName)) return *parent;
  return GetEngine().ActiveScene().CreateObject(std::string(kSourcesObjectName));
}

// A new object per call lets the same sound overlap itself, which the lists with one source per
// entry cannot do.
void AudioManager::PlaySound(std::string_view soundName, float soundDelay) {
  if (SoundOff()) return;
  const Sound* sound = Find(Runner().sounds, soundName, false);
  if (sound == nullptr) return;
  SceneObject& soundObject = SoundParent().CreateChild(sound->name);
  ConfigureSource(soundObject.AddComponent<AudioSource>(), *sound, sound->clip);
  PlaySoundAction(soundObject, soundDelay);
}

void AudioManager::PlaySoundAction(SceneObject& soundObject, float soundDelay) {
  // A negative delay would also shorten the lifetime set below: a 0.5 second clip with a delay of
  // -0.2 would be removed after 0.3 seconds.
  soundDelay = std::max(soundDelay, 0.0f);
  auto* source = soundObject.GetComponent<AudioSource>();
  const AudioClip* clip = source != nullptr ? source->Clip() : nullptr;
  if (source != nullptr) source->PlayDelayed(soundDelay);
  // The object's own timer, so that nothing the manager stops can leave it behind.
  soundObject.DestroyAfter((clip != nullptr ? clip->length : 0) + soundDelay);
}

void AudioManager::PlaySoundLoop(std::string_view soundName, float soundDelay) {
  if (SoundOff()) return;
  Sound* sound = Find(Runner().soundLoops, soundName, true);
  if (sound == nullptr || sound->source->IsPlaying()) return;
  // A finished fade leaves the source at volume 0, so the entry's volume is set again before each
  // start; PlaySoundOnce does the same.
  sound->source->SetVolume(sound->volume);
  sound->source->PlayDelayed(soundDelay);
}

void AudioManager::StopSoundLoop(std::string_view soundName) {
  if (SoundOff()) return;
  AudioManager& runner = Runner();
  Sound* sound = Find(runner.soundLoops, soundName, true);
  if (sound != nullptr) runner.StartSequence(runner.StopSoundLoopActions(*sound));
}

void AudioManager::StopSoundLoopNoFade(std::string_view soundName) {
  if (SoundOff()) return;
  Sound* sound = Find(Runner().soundLoops, soundName, true);
  if (sound != nullptr) sound->source->Stop();
}

// Does not look at the sound setting, so loops are ended even when sound is off.
void AudioManager::StopAllSoundLoops() {
  AudioManager& runner = Runner();
  for (Sound& sound : runner.soundLoops) {
    if (sound.source != nullptr) runner.StartSequence(runner.StopSoundLoopActions(sound));
  }
}

void AudioManager::PlaySoundOnce(std::string_view soundName, float soundDelay) {
  if (SoundOff()) return;
  Sound* sound = Find(Runner().soundsOnce, soundName, true);
  if (sound == nullptr) return;
  sound->source->SetVolume(sound->volume);
  sound->source->PlayDelayed(soundDelay);
}

void AudioManager::StopSoundPlayingOnce(std::string_view soundName) {
  if (SoundOff()) return;
  AudioManager& runner = Runner();
  Sound* sound = Find(runner.soundsOnce, soundName, true);
  if (sound != nullptr && sound->source->IsPlaying()) {
    runner.StartSequence(runner.StopSoundPlayingOnceFade(*sound));
  }
}

Sequence AudioManager::StopSoundLoopActions(Sound& sound) {
  return FadeOutAndStop(sound);
}

Sequence AudioManager::StopSoundPlayingOnceFade(Sound& sound) {
  return FadeOutAndStop(sound);
}

Sequence AudioManager::FadeOutAndStop(Sound& sound) {
  // Copied at once: the entry is only read in the first step.
  AudioSource* source = sound.source;
  const float volume = sound.volume;
  if (source == nullptr) co_return;
  // The fade takes about half a second: with a fixed step of 0.02, t grows by 0.04 and needs some
  // 25 steps to reach 1.
  const float step = 2 * GetTime().FixedDeltaTime();
  float t = 0;
  // The loop ends only once t has passed 1, where Clamp01 gives 1, so the last volume set before
  // Stop is exactly 0.
  do {
    t += step;
    source->SetVolume(volume * (1 - Clamp01(t)));
    co_await NextFixedStep{};
  } while (t <= 1);
  source->Stop();
}

void AudioManager::PlayTrack(std::string_view trackClipName, float delayOffset) {
  if (SoundOff()) return;
  if (instance == nullptr || trackA == nullptr || trackB == nullptr) {
    Log().Warning("Track: " + Owner().Name() + " not found.");
    return;
  }
  AudioManager& runner = *instance;
  if (!trackPlayingVerifier) {
    trackPlayingVerifier = true;
    // The sequences take the name as a std::string because they outlive this call, and a
    // string_view could then point to text that is gone.
    runner.StartSequence(runner.PlayTrackA(std::string(trackClipName), delayOffset));
  } else if (trackClipName != trackClipNameVerifier) {
    runner.StartSequence(runner.ChangeTracks(std::string(trackClipName), delayOffset));
  }
}

Sequence AudioManager::PlayTrackA(std::string trackClipName, float delayOffset) {
  const AudioClip* clip = AudioClipVerifier(trackClipName);
  // An unknown clip leaves this name empty while trackPlayingVerifier stays true, so a later
  // PlayTrack with a real name goes through ChangeTracks.
  trackClipNameVerifier = clip != nullptr ? clip->name : "";
  if (!StartSlot(trackA, clip)) {
    Log().Warning("AudioManager: no track clip \"" + trackClipName + "\"");
    co_return;
  }
  const float slotTime = SlotTime(clip, delayOffset);
  if (slotTime <= 0) co_return;
  // With a 60 second clip and an offset of 5, slot B starts after 55 seconds, while slot A plays
  // its last 5.
  co_await WaitSeconds{slotTime};
  StartSequence(PlayTrackB(std::move(trackClipName), delayOffset));
}

// Mirrors PlayTrackA but leaves trackClipNameVerifier alone, since the track stays the same.
Sequence AudioManager::PlayTrackB(std::string trackClipName, float delayOffset) {
  const AudioClip* clip = AudioClipVerifier(trackClipName);
  if (!StartSlot(trackB, clip)) co_return;
  const float slotTime = SlotTime(clip, delayOffset);
  if (slotTime <= 0) co_return;
  co_await WaitSeconds{slotTime};
  StartSequence(PlayTrackA(std::move(trackClipName), delayOffset));
}

// The clip must not be null: both callers get here only after StartSlot has succeeded. A 60 second
// clip gives 52 with an offset of 8, and the full 60 with an offset of 60 or more.
float AudioManager::SlotTime(const AudioClip* clip, float delayOffset) {
  if (clip->length <= 0) {
    Log().Warning("AudioManager: track clip \"" + clip->name + "\" is empty; not repeated");
    return 0;
  }
  if (clip->length - delayOffset > 0) return clip->length - delayOffset;
  // No overlap then, rather than slots restarting each other without end.
  if (warnedTrack_ != clip->name) {
    warnedTrack_ = clip->name;
    Log().Warning("AudioManager: offset too long for track \"" + clip->name + "\"; no overlap");
  }
  return clip->length;
}

Sequence AudioManager::ChangeTracks(std::string trackClipName, float delayOffset) {
  // Half the step of the other fades, so this one lasts about a second.
  const float step = GetTime().FixedDeltaTime();
  float t = 0;
  do {
    t += step;
    SetSlotVolumes(1 - Clamp01(t));
    co_await NextFixedStep{};
  } while (t <= 1);
  const AudioClip* clip = AudioClipVerifier(trackClipName);
  for (Sound* slot : {trackA, trackB}) {
    if (slot == nullptr || slot->source == nullptr) continue;
    slot->source->Stop();
    slot->source->SetClip(clip);
  }
  trackClipNameVerifier = clip != nullptr ? clip->name : "";
  // Ends the alternation of the old track, and any fade still running.
  StopAllSequences();
  // Has to follow StopAllSequences, which would otherwise end the new sequence too.
  StartSequence(PlayNextTrack(std::move(trackClipName), delayOffset));
}

Sequence AudioManager::PlayNextTrack(std::string trackClipName, float delayOffset) {
  // A sequence of its own, so the alternation goes on after this fade is over. Both slots rise
  // together from the 0 that ChangeTracks left.
  StartSequence(PlayTrackA(trackClipName, delayOffset));
  const float step = 2 * GetTime().FixedDeltaTime();
  float t = 0;
  do {
    t += step;
    SetSlotVolumes(Clamp01(t));
    co_await NextFixedStep{};
  } while (t <= 1);
}

void AudioManager::StopTracks() {
  trackPlayingVerifier = false;
  for (Sound* slot : {trackA, trackB}) {
    if (slot != nullptr && slot->source != nullptr) slot->source->Stop();
  }
  trackClipNameVerifier.clear();
  // Without this, the slot sequence still waiting would resume later and start the music again.
  Runner().StopAllSequences();
}

const AudioClip* AudioManager::AudioClipVerifier(std::string_view trackClipName) const {
  for (const AudioClip* clip : trackClips) {
    if (clip != nullptr && clip->name == trackClipName) return clip;
  }
  return nullptr;
}

}  // namespace skarnwell
