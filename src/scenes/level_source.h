#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/file_path.h"
#include "rules/level_file.h"

namespace skarnwell {

// Where the level scenes read their files. Levels are numbered as in level files: 1 to 50, and 0
// for the test level "Area00Level00". The game reads data/levels/areaA/levelPP.lvl; the sim
// command puts a file of its own in place of one level or reads another levels folder, tests
// hand in text directly.
class LevelSource {
 public:
  using Loader = std::function<LevelFileResult(int levelNumber)>;

  LevelSource() = default;
  explicit LevelSource(Loader loader) : loader_(std::move(loader)) {}

  // The level files below `dataDirectory` (levels/area1/level01.lvl ...; the test level is
  // levels/area0/level00.lvl).
  static LevelSource FromDataDirectory(platform::FilePath dataDirectory);
  // The level files of a folder laid out as data/levels is: area1/level01.lvl ... and
  // area0/level00.lvl.
  static LevelSource FromLevelsFolder(platform::FilePath levelsFolder);
  // Texts by level number, each parsed as `fileName`; other levels read as missing files.
  static LevelSource FromTexts(std::map<int, std::string> texts);
  // This source, but level `levelNumber` is read from `path`.
  LevelSource WithFile(int levelNumber, std::string path) const;

  // The path the game reads a level from, relative to the data directory.
  static std::string LevelFilePath(int levelNumber);
  // The same path inside the levels folder ("area1/level01.lvl").
  static std::string PathInLevelsFolder(int levelNumber);

  // Never empty of an answer: a source without a loader reports every level as missing.
  LevelFileResult Load(int levelNumber) const;

 private:
  Loader loader_;
};

}  // namespace skarnwell
