#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation_clip.h"
#include "platform/file_path.h"

namespace platform {

// Every animation set the game knows, by name. Sets keep their address once added, so players
// can hold pointers to them and their clips.
class AnimationLibrary {
 public:
  // Loads one file (format: docs/animation-clips.md). A faulty file adds nothing and appends
  // "file:line: message" to `errors`.
  bool LoadFile(const FilePath& file, std::vector<std::string>& errors);
  // Loads every *.anim file in `dir`, in name order; a faulty file does not stop the others.
  // False if any error was appended.
  bool LoadDirectory(const FilePath& dir, std::vector<std::string>& errors);

  // For builders and tests. nullptr (and nothing added) when the name is taken.
  const AnimationSet* AddSet(AnimationSet set);
  const AnimationSet* FindSet(std::string_view name) const;
  std::size_t SetCount() const { return sets_.size(); }

 private:
  std::map<std::string, AnimationSet, std::less<>> sets_;
};

}  // namespace platform
