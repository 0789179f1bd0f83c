/*
 * Keeps one map entry per sprite path and hands out pointers into it. A std::map never moves its
 * entries, so a registration can overwrite a placeholder that callers already hold.
 */
#include "platform/resources.h"

#include <utility>

namespace platform {

Resources::Resources(DebugLog& log) : log_(log) {}

const Sprite* Resources::LoadSprite(std::string_view path) {
  if (IsNone(path)) return nullptr;
  auto it = sprites_.find(path);
  if (it == sprites_.end()) {
    Sprite placeholder;
    placeholder.path = std::string(path);
    it = sprites_.emplace(placeholder.path, std::move(placeholder)).first;
  }
  // The insertion into reported_ comes last in the condition, so a path is recorded just when it
  // is about to be logged.
  if (strict_ && !registered_.contains(path) && reported_.emplace(path).second) {
    log_.Warning("Resources: sprite not found: " + std::string(path));
  }
  return &it->second;
}

void Resources::RegisterSprite(Sprite sprite) {
  if (IsNone(sprite.path)) return;
  const std::string path = sprite.path;
  registered_.insert(path);
  // Assign in place: pointers handed out earlier must stay valid.
  sprites_[path] = std::move(sprite);
}

}  // namespace platform
