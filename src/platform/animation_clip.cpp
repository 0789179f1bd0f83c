/*
 * Searches the clips from the newest back, so the second of two clips named "idle" is found.
 */
#include "platform/animation_clip.h"

namespace platform {

const AnimationClip* AnimationSet::Find(std::string_view name) const {
  for (auto it = clips_.rbegin(); it != clips_.rend(); ++it) {
    if (it->name == name) return &*it;
  }
  return nullptr;
}

}  // namespace platform
