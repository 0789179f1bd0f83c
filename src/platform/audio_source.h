#pragma once

#include "platform/audio_clip.h"
#include "platform/component.h"

namespace platform {

class AudioSystem;

// Plays one clip at a time through the engine's mixer. Whether it still plays is worked out from
// game time, so nothing needs to run each frame.
class AudioSource : public Component {
 public:
  ~AudioSource() override;

  const AudioClip* Clip() const { return clip_; }
  // Changing the clip stops what was playing.
  void SetClip(const AudioClip* clip);
  float Volume() const { return volume_; }
  // Clamped to 0..1; reaches a playing sound at once, so fades are heard.
  void SetVolume(float volume);
  // Pitch and loop take effect at the next play. A pitch of 0 holds the sound until stopped.
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  AudioCategory Category() const { return category_; }
  void SetCategory(AudioCategory category) { category_ = category; }

  // Starts the clip from its beginning, restarting it if it was playing. Without a clip nothing
  // plays.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(float delay);
  void Stop();
  // True from the play request on, the delay included, until stopped or the clip has ended.
  bool IsPlaying() const;

 private:
  double Now() const;
  AudioSystem& Audio() const;

  const AudioClip* clip_ = nullptr;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  AudioCategory category_ = AudioCategory::Effect;

  int id_ = 0;  // handed out at the first play
  bool playing_ = false;
  bool playingLoop_ = false;
  double endsAt_ = 0;  // game time a non-looping play ends
};

}  // namespace platform
