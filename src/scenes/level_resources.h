#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation_library.h"
#include "platform/component.h"
#include "platform/file_path.h"

namespace platform {
class AnimationSet;
class Engine;
}  // namespace platform

namespace skarnwell {

// The data every level scene shares (animation sets for now). The sets of a data directory are
// read from disk once per process and shared by every engine (tests and tools make many); each
// engine's copy lives on an object of the kept scene, so the sets outlive any scene's players.
class LevelResources : public platform::Component {
 public:
  // The engine's copy, loading `dataDirectory` on the first call (empty: the game's own data
  // directory). Load errors go to the engine's log, one line each.
  static LevelResources& Of(platform::Engine& engine, const platform::FilePath& dataDirectory = {});
  // Where the game's data lives when no directory is given.
  static platform::FilePath DefaultDataDirectory();

  // nullptr when no file defines the set.
  const platform::AnimationSet* AnimationSetNamed(std::string_view name) const;
  const platform::FilePath& DataDirectory() const { return dataDirectory_; }
  const std::vector<std::string>& LoadErrors() const { return loadErrors_; }

 private:
  void Load(const platform::FilePath& dataDirectory);

  struct Shared {
    platform::AnimationLibrary animations;
    std::vector<std::string> errors;
  };
  static std::shared_ptr<const Shared> LoadShared(const platform::FilePath& dataDirectory);

  platform::FilePath dataDirectory_;
  std::shared_ptr<const Shared> shared_;
  std::vector<std::string> loadErrors_;
};

}  // namespace skarnwell
