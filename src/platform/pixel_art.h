#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_path.h"
#include "platform/resources.h"
#include "platform/sprite.h"

namespace platform {

// Sprites drawn as text: palettes and rows of characters (format: docs/art.md). The library
// remembers where each path was drawn, so a path drawn twice, even in two files, is refused.
class ArtLibrary {
 public:
  // Reads one file's sprites into `sprites`. On a fault returns false, sets `error` to
  // "file:line: message" and leaves `sprites` as it was.
  static bool Parse(std::string_view fileName, std::string_view text, std::vector<Sprite>& sprites,
                    std::string& error);

  // Loads one file. A faulty file adds nothing and appends one error.
  bool LoadFile(const FilePath& file, std::vector<std::string>& errors);
  // Loads every *.art file in `dir` in name order and registers all sprites with `resources`;
  // a faulty file does not stop the others. False if any error was appended.
  bool LoadDirectory(const FilePath& dir, Resources& resources, std::vector<std::string>& errors);

  // nullptr when no file drew the path.
  const Sprite* Find(std::string_view path) const;
  const std::map<std::string, Sprite, std::less<>>& Sprites() const { return sprites_; }

 private:
  std::map<std::string, Sprite, std::less<>> sprites_;
  std::map<std::string, std::string, std::less<>> origins_;  // path -> file it came from
};

}  // namespace platform
