/*
 * Brings the engine to its first scene, either a level read from a file or the game's title
 * screen. Both routes register the build list and only then load a scene by name. The shorter
 * overloads just supply the game's own levels. Failures return false with text that already ends
 * in a newline, so a caller can print it as it is.
 */
#include "app/sim_level_loader.h"

#include "platform/engine.h"
#include "platform/text_words.h"
#include "rules/level_file.h"
#include "scenes/build_list.h"
#include "scenes/level_source.h"

namespace skarnwell {

// With 103 errors the text has 100 lines and then "3 more errors"; with exactly 100 there is no
// count line.
std::string DescribeLevelErrors(const std::vector<LevelError>& errors, const std::string& file) {
  const std::string name = platform::Escaped(file);
  std::string text;
  for (std::size_t i = 0; i < errors.size() && i < kMaxShownErrors; ++i) {
    text += errors[i].Describe(name) + "\n";
  }
  if (errors.size() > kMaxShownErrors) {
    text += name + ": " + std::to_string(errors.size() - kMaxShownErrors) + " more errors\n";
  }
  return text;
}

LevelSource GameLevels() {
  return LevelSource::FromDataDirectory(SKARNWELL_DATA_DIR);
}

bool LoadSimLevel(platform::Engine& engine, const std::string& levelFile, std::string& error) {
  return LoadSimLevel(engine, levelFile, GameLevels(), error);
}

// Faults are looked for before the engine is touched, so a bad file registers nothing.
bool LoadSimLevel(platform::Engine& engine, const std::string& levelFile, const LevelSource& levels,
                  std::string& error) {
  LevelFileResult result = LoadLevelFile(levelFile);
  const std::vector<LevelError> errors = PlayableFaults(result);
  if (!errors.empty()) {
    error = DescribeLevelErrors(errors, levelFile);
    return false;
  }
  const int levelNumber = result.description.levelNumber;
  RegisterBuildList(engine.Scenes(), levels.WithFile(levelNumber, levelFile));
  if (!engine.Scenes().LoadSceneNow(LevelSceneName(levelNumber))) {
    error =
        platform::Escaped(levelFile) + ": level " + std::to_string(levelNumber) + " has no scene\n";
    return false;
  }
  return true;
}

bool LoadGame(platform::Engine& engine, std::string& error) {
  return LoadGame(engine, GameLevels(), error);
}

bool LoadGame(platform::Engine& engine, const LevelSource& levels, std::string& error) {
  RegisterBuildList(engine.Scenes(), levels);
  if (engine.Scenes().LoadSceneNow("TitleScreen")) return true;
  error = "the title screen has no scene\n";
  return false;
}

}  // namespace skarnwell
