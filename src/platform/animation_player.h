#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation_clip.h"
#include "platform/behaviour.h"

namespace platform {

class SpriteRenderer;
class Image;
class TextLabel;
struct Sprite;

// Plays the clips of an animation set on its object: states are clip names. Each frame it
// advances by the frame time and applies the clip's tracks to the object's SpriteRenderer (or
// Image) and local position and scale. A disabled player neither advances nor applies; to restart a
// clip, disable, enable and play it again.
class AnimationPlayer : public Behaviour {
 public:
  using EventHandler = std::function<void(const std::string& eventName)>;

  // A different set stops the current state; the same set again changes nothing.
  void SetAnimationSet(const AnimationSet* set);
  const AnimationSet* AnimationSetInUse() const { return set_; }
  // The clips of the set in use; empty without one.
  const std::vector<AnimationClip>& Clips() const;

  // Plays the state from its start and applies its first pose at once. An unknown state writes
  // a warning and changes nothing. The frame of the call does not count as played time, so the
  // result does not depend on whether the caller updates before or after the player.
  void Play(std::string_view state);
  // Empty before anything was played.
  const std::string& CurrentStateName() const;
  const AnimationClip* CurrentClip() const { return clip_; }
  // Played seconds / clip length. Keeps growing past 1, also for clips that do not loop (their
  // pose holds at the end). A clip of length 0 reads 1; nothing played reads 0.
  float NormalizedTime() const;
  // Playback rate: 3 plays the rest of the state three times faster (skipping splash pages).
  // Kept across states; never below 0.
  void SetSpeed(float speed);
  float Speed() const { return speed_; }

  // Called once for each clip event as playback passes its time (again on each loop).
  void SetEventHandler(EventHandler handler) { eventHandler_ = std::move(handler); }

  void Update() override;
  void OnDisable() override;

 private:
  void Stop();
  // Played seconds. A clip with nothing to apply or fire per frame leaves the update list and
  // counts its time from when it went to sleep.
  double Elapsed() const;
  bool HasPerFrameWork() const;
  float ClipTime() const;
  void ApplyPose();
  // Sprite, tint and fade tracks onto a sprite renderer or an interface image.
  template <class Picture>
  void ApplyLooks(Picture& picture, float time);
  // Tint and fade tracks only: text labels take these too.
  template <class Coloured>
  void ApplyColour(Coloured& picture, float time);
  // The pictures on the object, found again only when it gains components: a type lookup
  // every frame for every player would cost more than the rest of the pose.
  void FindPictures();
  const Sprite* SpriteAt(float time);
  void FireEventsUpTo(double elapsed);

  const AnimationSet* set_ = nullptr;
  const AnimationClip* clip_ = nullptr;
  double elapsed_ = 0;
  float speed_ = 1;
  double sleptAt_ = 0;
  std::uint64_t playFrame_ = 0;
  // Grows on every state change, so an event handler that plays another state ends the events
  // of the old one.
  std::uint64_t playSerial_ = 0;
  std::size_t nextEvent_ = 0;
  double cycleStart_ = 0;
  EventHandler eventHandler_;

  SpriteRenderer* renderer_ = nullptr;
  Image* image_ = nullptr;
  TextLabel* label_ = nullptr;
  std::size_t picturesFoundAt_ = static_cast<std::size_t>(-1);  // component count then
  // The last sprite track key looked up, so a held frame is not looked up by path again.
  const std::string* spritePath_ = nullptr;
  const Sprite* sprite_ = nullptr;
};

}  // namespace platform
