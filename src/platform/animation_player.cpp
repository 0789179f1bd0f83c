#include "platform/animation_player.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"

namespace platform {

void AnimationPlayer::SetAnimationSet(const AnimationSet* set) {
  if (set == set_) return;
  set_ = set;
  Stop();
}

const std::vector<AnimationClip>& AnimationPlayer::Clips() const {
  static const std::vector<AnimationClip> kNoClips;
  return set_ != nullptr ? set_->Clips() : kNoClips;
}

void AnimationPlayer::Play(std::string_view state) {
  const AnimationClip* clip = set_ != nullptr ? set_->Find(state) : nullptr;
  if (clip == nullptr) {
    Log().Warning("Animator \"" + Owner().Name() + "\": no state \"" + std::string(state) + "\"");
    return;
  }
  Stop();
  clip_ = clip;
  spritePath_ = nullptr;  // a new clip looks its first frame up afresh
  playFrame_ = GetTime().FrameCount();
  WakeUpdates();
  if (!IsActiveAndEnabled()) return;
  ApplyPose();
  FireEventsUpTo(0);
}

const std::string& AnimationPlayer::CurrentStateName() const {
  static const std::string kNothing;
  return clip_ != nullptr ? clip_->name : kNothing;
}

float AnimationPlayer::NormalizedTime() const {
  if (clip_ == nullptr) return 0;
  if (clip_->length <= 0) return 1;
  return static_cast<float>(Elapsed() / clip_->length);
}

double AnimationPlayer::Elapsed() const {
  if (!UpdatesAsleep()) return elapsed_;
  return elapsed_ + (GetTime().TimeSinceStart() - sleptAt_) * speed_;
}

void AnimationPlayer::SetSpeed(float speed) {
  // The time slept so far counts at the old rate.
  elapsed_ = Elapsed();
  if (UpdatesAsleep()) sleptAt_ = GetTime().TimeSinceStart();
  speed_ = speed > 0 ? speed : 0;
}

bool AnimationPlayer::HasPerFrameWork() const {
  // A track of one key holds one pose, applied when the state starts; only tracks that change
  // over time and events need the player every frame.
  const AnimationClip& clip = *clip_;
  return clip.sprites.keys.size() > 1 || clip.tints.keys.size() > 1 || clip.fades.keys.size() > 1 ||
         clip.moves.keys.size() > 1 || clip.scales.keys.size() > 1 || !clip.events.empty();
}

void AnimationPlayer::Update() {
  if (clip_ == nullptr) {
    SleepUpdates();  // Play wakes it
    return;
  }
  if (GetTime().FrameCount() != playFrame_) elapsed_ += GetTime().DeltaTime() * speed_;
  ApplyPose();
  FireEventsUpTo(elapsed_);
  // Nothing more to apply: no changing tracks, or a clip that has reached its end and holds.
  const bool held = !clip_->loop && elapsed_ >= clip_->length;
  if (!HasPerFrameWork() || held) {
    sleptAt_ = GetTime().TimeSinceStart();
    SleepUpdates();
  }
}

void AnimationPlayer::OnDisable() {
  // Time stands still while disabled: fold the slept time in and take part in updates again.
  if (!UpdatesAsleep()) return;
  elapsed_ = Elapsed();
  WakeUpdates();
}

void AnimationPlayer::Stop() {
  clip_ = nullptr;
  elapsed_ = 0;
  nextEvent_ = 0;
  cycleStart_ = 0;
  ++playSerial_;
}

float AnimationPlayer::ClipTime() const {
  const double length = clip_->length;
  if (length <= 0) return 0;
  const double elapsed = Elapsed();
  return static_cast<float>(clip_->loop ? std::fmod(elapsed, length) : std::min(elapsed, length));
}

void AnimationPlayer::ApplyPose() {
  const AnimationClip& clip = *clip_;
  const bool looks = !clip.sprites.Empty() || !clip.tints.Empty() || !clip.fades.Empty();
  // Most clips only time a state; they have nothing to apply, and this runs every frame.
  if (!looks && clip.moves.Empty() && clip.scales.Empty()) return;
  const float time = ClipTime();
  SceneObject& owner = Owner();
  if (looks) {
    // World pieces and interface pictures take the same looks.
    FindPictures();
    if (renderer_ != nullptr) ApplyLooks(*renderer_, time);
    if (image_ != nullptr) ApplyLooks(*image_, time);
    if (label_ != nullptr) ApplyColour(*label_, time);
  }
  if (!clip_->moves.Empty()) owner.SetLocalPosition(clip_->moves.SampleAt(time));
  if (!clip_->scales.Empty()) owner.SetLocalScale(clip_->scales.SampleAt(time));
}

void AnimationPlayer::FindPictures() {
  const std::size_t count = Owner().Components().size();
  if (count == picturesFoundAt_) return;
  renderer_ = Owner().GetComponent<SpriteRenderer>();
  image_ = Owner().GetComponent<Image>();
  label_ = Owner().GetComponent<TextLabel>();
  picturesFoundAt_ = count;
}

const Sprite* AnimationPlayer::SpriteAt(float time) {
  const std::string& path = clip_->sprites.HeldAt(time);
  if (&path != spritePath_) {
    sprite_ = GetEngine().GetResources().LoadSprite(path);
    spritePath_ = &path;
  }
  return sprite_;
}

template <class Picture>
void AnimationPlayer::ApplyLooks(Picture& picture, float time) {
  if (!clip_->sprites.Empty()) picture.SetSprite(SpriteAt(time));
  ApplyColour(picture, time);
}

template <class Coloured>
void AnimationPlayer::ApplyColour(Coloured& picture, float time) {
  if (clip_->tints.Empty() && clip_->fades.Empty()) return;
  Color colour = picture.GetColor();
  if (!clip_->tints.Empty()) {
    const Color tint = clip_->tints.SampleAt(time);
    colour = {tint.r, tint.g, tint.b, colour.a};
  }
  if (!clip_->fades.Empty()) colour.a = clip_->fades.SampleAt(time);
  picture.SetColor(colour);
}

void AnimationPlayer::FireEventsUpTo(double elapsed) {
  const std::uint64_t serial = playSerial_;
  const AnimationClip& clip = *clip_;
  if (clip.events.empty()) return;
  const double reached = elapsed + kAnimationTimeSlack;
  while (true) {
    if (nextEvent_ == clip.events.size()) {
      // A looping clip starts its next round of events once playback passes its end.
      if (!clip.loop || clip.length <= 0 || cycleStart_ + clip.length > reached) return;
      cycleStart_ += clip.length;
      nextEvent_ = 0;
    }
    const AnimationEvent& event = clip.events[nextEvent_];
    if (cycleStart_ + event.time > reached) return;
    ++nextEvent_;
    // A copy: the handler may replace itself.
    if (EventHandler handler = eventHandler_) handler(event.name);
    if (serial != playSerial_) return;
  }
}

}  // namespace platform
