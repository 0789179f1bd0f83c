#pragma once

#include <string>
#include <string_view>

#include "platform/persistent_store.h"

namespace skarnwell {

// The player's saved progress: the names of the stored keys and their defaults. The store is an
// engine service, so every call is handed it.
class SaveData {
 public:
  static constexpr int kLevelCount = 50;
  // Most turns a level record keeps.
  static constexpr int kMaxRecordedTurns = 99;

  // Per-level prefixes, followed by the level number: 0/1 won at least once, 0/1 treasure medal,
  // 0/1 challenge medal, fewest turns (0 = no record).
  static constexpr std::string_view levelFinishedData = "LevelFinishedData_";
  static constexpr std::string_view levelTreasureData = "LevelTreasureData_";
  static constexpr std::string_view levelChallengeData = "LevelChallengeData_";
  static constexpr std::string_view levelTurnsData = "LevelTurnsData_";
  static constexpr std::string_view soundData = "SoundData";  // 0 on, 1 off
  static constexpr std::string_view LocData = "LocData";      // locale index
  // 0 the board marks threats only when asked, 1 every enemy's marks all the time.
  static constexpr std::string_view threatMarksData = "ThreatMarksData";
  // Last level entered, 1..50; 0 none.
  static constexpr std::string_view levelSelectionRecordData = "LevelSelectionRecordData";
  // Set once per run, so only the first start creates defaults.
  static inline bool onStartVerifier = false;
  // 0..2; absent until the game first counts a launch.
  static constexpr std::string_view gameLaunchCountData = "gameLaunchCountData";

  static std::string LevelKey(std::string_view prefix, int levelNumber);

  // False for a value the game never stores under `key` (a negative turn count, a medal of 2);
  // keys the game does not know accept any value.
  static bool IsValueInRange(std::string_view key, int32_t value);
  // The stored value, or 0 (absent) when it is out of range.
  static int32_t StoredValue(const platform::PersistentStore& store, std::string_view key);

  // Creates the defaults once per run.
  static void OnStart(platform::PersistentStore& store);
  static void InitializeSaveData(platform::PersistentStore& store);
  // Makes sure every key exists; values already earned are kept. Clears the level record.
  static void SetUpSaveData(platform::PersistentStore& store);
  // Forgets everything, settings included.
  static void ResetSaveData(platform::PersistentStore& store);
  static void SavePlayerPrefs(platform::PersistentStore& store);
  // Levels won in a row from level 1.
  static int ReturnTotalLevelsFinished(const platform::PersistentStore& store);
  // Hooks for platforms whose saves need mounting; nothing to do here.
  static void Load(platform::PersistentStore& store);
  static void FileSystemUnmount(platform::PersistentStore& store);

  // Records a won level: the fewest turns and any medal earned. Medals are never taken back.
  // Level 0 (the test level) and numbers outside 1..50 record nothing.
  static void SaveLevelResult(platform::PersistentStore& store, int levelNumber, int turns,
                              bool treasureEarned, bool challengeEarned);

  // Back to a fresh process, for tests.
  static void ResetRunState() { onStartVerifier = false; }
};

}  // namespace skarnwell
