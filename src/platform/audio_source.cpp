#include "platform/audio_source.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/audio_system.h"
#include "platform/engine.h"

namespace platform {

namespace {
// Frame times add up in steps of 1/60 s; without slack a clip could outlast its end by a frame.
constexpr double kTimeSlack = 1e-6;
}  // namespace

AudioSource::~AudioSource() {
  // The mixer must not keep playing a sound whose object is gone.
  if (IsPlaying()) Audio().Backend().Stop(id_, Now());
}

void AudioSource::SetClip(const AudioClip* clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
  volume = std::clamp(volume, 0.0f, 1.0f);
  if (volume == volume_) return;
  volume_ = volume;
  if (IsPlaying()) Audio().Backend().SetVolume(id_, volume_, Now());
}

void AudioSource::PlayDelayed(float delay) {
  Stop();
  if (clip_ == nullptr) return;
  delay = std::max(delay, 0.0f);
  if (id_ == 0) id_ = Audio().NewSourceId();
  const double now = Now();
  playing_ = true;
  playingLoop_ = loop_;
  const float speed = std::fabs(pitch_);
  const double duration =
      speed > 0 ? clip_->length / speed : std::numeric_limits<double>::infinity();
  endsAt_ = now + delay + duration;
  Audio().Backend().Play(id_, *clip_, {category_, volume_, pitch_, loop_, delay, now});
}

void AudioSource::Stop() {
  const bool wasPlaying = IsPlaying();
  playing_ = false;
  if (wasPlaying) Audio().Backend().Stop(id_, Now());
}

bool AudioSource::IsPlaying() const {
  if (!playing_) return false;
  return playingLoop_ || Now() + kTimeSlack < endsAt_;
}

double AudioSource::Now() const {
  return GetEngine().GetTime().TimeSinceStart();
}

AudioSystem& AudioSource::Audio() const {
  return GetEngine().Audio();
}

}  // namespace platform
