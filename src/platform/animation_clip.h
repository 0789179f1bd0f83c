#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math.h"

namespace platform {

// Frame times add up float deltas; a key this close ahead of the clock counts as reached.
inline constexpr float kAnimationTimeSlack = 1e-5f;

template <class T>
struct Keyframe {
  float time = 0;
  T value{};
};

inline float Blend(float a, float b, float t) {
  return a + (b - a) * t;
}
inline Vector3 Blend(Vector3 a, Vector3 b, float t) {
  return Vector3::Lerp(a, b, t);
}
inline Color Blend(Color a, Color b, float t) {
  return {Blend(a.r, b.r, t), Blend(a.g, b.g, t), Blend(a.b, b.b, t), Blend(a.a, b.a, t)};
}

// Keys of one property in time order (equal times allowed: a jump).
template <class T>
struct Track {
  std::vector<Keyframe<T>> keys;

  bool Empty() const { return keys.empty(); }

  // The last key at or before `time`; the first key before it starts. Call on non-empty tracks.
  std::size_t KeyIndexAt(float time) const {
    std::size_t index = 0;
    while (index + 1 < keys.size() && keys[index + 1].time <= time + kAnimationTimeSlack) {
      ++index;
    }
    return index;
  }

  // Steps from key to key, for values that cannot blend (sprite frames).
  const T& HeldAt(float time) const { return keys[KeyIndexAt(time)].value; }

  // Linear between neighbouring keys; the first and last keys hold outside them.
  T SampleAt(float time) const {
    const std::size_t index = KeyIndexAt(time);
    if (index + 1 >= keys.size() || time <= keys[index].time) return keys[index].value;
    const Keyframe<T>& from = keys[index];
    const Keyframe<T>& to = keys[index + 1];
    const float t = Clamp01((time - from.time) / (to.time - from.time));
    return Blend(from.value, to.value, t);
  }
};

struct AnimationEvent {
  float time = 0;
  std::string name;
};

// One animation: what it changes over `length` seconds. A player only touches the properties
// that have a track. Tint sets red, green and blue; fade sets alpha, so both can be combined.
struct AnimationClip {
  std::string name;
  float length = 0;
  bool loop = false;
  Track<std::string> sprites{};          // sprite paths
  Track<Vector3> moves{};                // local position
  Track<Vector3> scales{};               // local scale
  Track<Color> tints{};                  // alpha unused
  Track<float> fades{};                  // alpha
  std::vector<AnimationEvent> events{};  // in time order
};

// The clips one kind of object can play, in file order.
class AnimationSet {
 public:
  explicit AnimationSet(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  // Do not add clips while a player uses the set: players keep pointers to clips.
  void AddClip(AnimationClip clip) { clips_.push_back(std::move(clip)); }
  // The last clip of that name (a later clip overrides an earlier one), or nullptr.
  const AnimationClip* Find(std::string_view name) const;
  const std::vector<AnimationClip>& Clips() const { return clips_; }

 private:
  std::string name_;
  std::vector<AnimationClip> clips_;
};

}  // namespace platform
