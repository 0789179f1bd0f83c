#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/debug_log.h"
#include "platform/sprite.h"

namespace platform {

// Hands out sprites by their slash path ("Sprites/Hero/Idle"). Each path gets one Sprite whose
// address never changes, so scene objects can keep the pointer.
class Resources {
 public:
  explicit Resources(DebugLog& log);

  // nullptr for "None" or an empty path (no picture). Any other path gets a sprite: the
  // registered one, or a placeholder of the default size, so a missing picture never crashes
  // the game. In strict mode an unregistered path is logged, once.
  const Sprite* LoadSprite(std::string_view path);

  // Gives a path its real size and pivot; a sprite handed out before sees the change.
  void RegisterSprite(Sprite sprite);

  // True once any sprite was registered.
  bool HasCatalogue() const { return !registered_.empty(); }
  void SetStrict(bool strict) { strict_ = strict; }
  bool Strict() const { return strict_; }
  // Whether anyone draws: only a window or a screenshot needs the pictures' pixels, so headless
  // runs skip loading them.
  void SetPixelsWanted(bool wanted) { pixelsWanted_ = wanted; }
  bool PixelsWanted() const { return pixelsWanted_; }

 private:
  static bool IsNone(std::string_view path) { return path.empty() || path == "None"; }

  DebugLog& log_;
  bool strict_ = false;
  bool pixelsWanted_ = false;
  std::map<std::string, Sprite, std::less<>> sprites_;
  std::set<std::string, std::less<>> registered_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace platform
