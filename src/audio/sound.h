#pragma once

#include <string>

#include "platform/audio_clip.h"
#include "platform/audio_source.h"

namespace skarnwell {

// One entry of the audio manager's lists: what to play and how loud.
class Sound {
 public:
  std::string name;
  const platform::AudioClip* clip = nullptr;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  platform::AudioSource* source = nullptr;  // assigned when the manager wakes
};

}  // namespace skarnwell
