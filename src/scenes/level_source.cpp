/*
 * Turns a level number into a parsed level file, wherever the text comes from. Each factory wraps
 * its own way of reading in a loader, and Load hands the number to that loader. The loaders own
 * what they capture, so a source needs nothing from its maker afterwards. A source without a
 * loader still answers, with a result that holds the file name and one error.
 */
#include "scenes/level_source.h"

#include <utility>

namespace skarnwell {

namespace {

LevelFileResult Missing(std::string fileName) {
  LevelFileResult result;
  result.fileName = std::move(fileName);
  result.errors.push_back({0, 0, "cannot read: no such file"});
  return result;
}

std::string TwoDigits(int number) {
  std::string digits = std::to_string(number);
  return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace

std::string LevelSource::PathInLevelsFolder(int levelNumber) {
  if (levelNumber <= 0) return "area0/level00.lvl";
  // Ten levels to an area, both parts counted from 1: level 20 gives 19 / 10 + 1 = area 2 and 19 %
  // 10 + 1 = position 10, level 21 gives area 3 and position 1.
  const int area = (levelNumber - 1) / 10 + 1;
  const int position = (levelNumber - 1) % 10 + 1;
  return "area" + std::to_string(area) + "/level" + TwoDigits(position) + ".lvl";
}

std::string LevelSource::LevelFilePath(int levelNumber) {
  return "levels/" + PathInLevelsFolder(levelNumber);
}

LevelSource LevelSource::FromDataDirectory(platform::FilePath dataDirectory) {
  return FromLevelsFolder(dataDirectory / "levels");
}

LevelSource LevelSource::FromLevelsFolder(platform::FilePath levelsFolder) {
  return LevelSource([levelsFolder = std::move(levelsFolder)](int levelNumber) {
    return LoadLevelFile((levelsFolder / PathInLevelsFolder(levelNumber)).String());
  });
}

LevelSource LevelSource::FromTexts(std::map<int, std::string> texts) {
  return LevelSource([texts = std::move(texts)](int levelNumber) {
    const std::string fileName = LevelFilePath(levelNumber);
    const auto text = texts.find(levelNumber);
    if (text == texts.end()) return Missing(fileName);
    return ParseLevelFile(text->second, fileName);
  });
}

LevelSource LevelSource::WithFile(int levelNumber, std::string path) const {
  // The new source keeps a copy of this one, so replacements can be chained; the latest is asked
  // first.
  return LevelSource([base = *this, levelNumber, path = std::move(path)](int requested) {
    return requested == levelNumber ? LoadLevelFile(path) : base.Load(requested);
  });
}

LevelFileResult LevelSource::Load(int levelNumber) const {
  if (!loader_) return Missing(LevelFilePath(levelNumber));
  return loader_(levelNumber);
}

}  // namespace skarnwell
