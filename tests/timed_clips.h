#pragma once

// A set of clips that only time their states (no tracks), for tests of behaviours that wait on
// animation lengths.

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/animation_clip.h"

namespace test_support {

inline platform::AnimationSet TimedClips(std::string setName, float seconds,
                                         std::initializer_list<const char*> states) {
  platform::AnimationSet set(std::move(setName));
  for (const char* name : states) {
    platform::AnimationClip clip;
    clip.name = name;
    clip.length = seconds;
    set.AddClip(clip);
  }
  return set;
}

}  // namespace test_support
