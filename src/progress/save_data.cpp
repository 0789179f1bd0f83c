#include "progress/save_data.h"

#include <algorithm>
#include <array>
#include <limits>

namespace skarnwell {

namespace {

constexpr std::array<std::string_view, 4> kLevelPrefixes = {
    SaveData::levelFinishedData, SaveData::levelTreasureData, SaveData::levelChallengeData,
    SaveData::levelTurnsData};

// Stores 0 where nothing is stored yet, or where the stored value is one the game never writes
// (a hand edit, a damaged copy): it reads as absent. An earned value is never touched.
void EnsureKey(platform::PersistentStore& store, std::string_view key) {
  if (SaveData::StoredValue(store, key) == 0) store.SetInt(key, 0);
}

struct ValueRange {
  std::string_view key;  // a whole key, or a per-level prefix
  bool perLevel;
  int32_t lowest;
  int32_t highest;
};

constexpr std::array<ValueRange, 9> kRanges{{
    {SaveData::levelFinishedData, true, 0, 1},
    {SaveData::levelTreasureData, true, 0, 1},
    {SaveData::levelChallengeData, true, 0, 1},
    {SaveData::levelTurnsData, true, 0, SaveData::kMaxRecordedTurns},
    {SaveData::soundData, false, 0, 1},
    {SaveData::LocData, false, 0, std::numeric_limits<int32_t>::max()},
    {SaveData::threatMarksData, false, 0, 1},
    {SaveData::levelSelectionRecordData, false, 0, SaveData::kLevelCount},
    // The game writes 0 to 2, but the review prompt has a rule for a larger count (it asks at
    // once and starts again from 0), so only a negative one is out of range.
    {SaveData::gameLaunchCountData, false, 0, std::numeric_limits<int32_t>::max()},
}};

bool IsLevelSuffix(std::string_view digits) {
  for (int n = 1; n <= SaveData::kLevelCount; ++n) {
    if (digits == std::to_string(n)) return true;
  }
  return false;
}

}  // namespace

bool SaveData::IsValueInRange(std::string_view key, int32_t value) {
  for (const ValueRange& range : kRanges) {
    const bool matches =
        range.perLevel ? key.starts_with(range.key) && IsLevelSuffix(key.substr(range.key.size()))
                       : key == range.key;
    if (matches) return value >= range.lowest && value <= range.highest;
  }
  return true;
}

int32_t SaveData::StoredValue(const platform::PersistentStore& store, std::string_view key) {
  const int32_t value = store.GetInt(key);
  return IsValueInRange(key, value) ? value : 0;
}

std::string SaveData::LevelKey(std::string_view prefix, int levelNumber) {
  return std::string(prefix) + std::to_string(levelNumber);
}

void SaveData::OnStart(platform::PersistentStore& store) {
  if (onStartVerifier) return;
  InitializeSaveData(store);
  onStartVerifier = true;
}

void SaveData::InitializeSaveData(platform::PersistentStore& store) {
  SetUpSaveData(store);
  store.Flush();
}

void SaveData::SetUpSaveData(platform::PersistentStore& store) {
  for (int n = 1; n <= kLevelCount; ++n) {
    for (const std::string_view prefix : kLevelPrefixes) EnsureKey(store, LevelKey(prefix, n));
  }
  EnsureKey(store, soundData);
  EnsureKey(store, LocData);
  store.SetInt(levelSelectionRecordData, 0);
  // Absent is this key's default, so a value out of range goes.
  if (!IsValueInRange(gameLaunchCountData, store.GetInt(gameLaunchCountData))) {
    store.DeleteKey(gameLaunchCountData);
  }
}

void SaveData::ResetSaveData(platform::PersistentStore& store) {
  store.DeleteAll();
  SetUpSaveData(store);
  store.Flush();
}

void SaveData::SavePlayerPrefs(platform::PersistentStore& store) {
  store.Flush();
}

int SaveData::ReturnTotalLevelsFinished(const platform::PersistentStore& store) {
  int count = 0;
  for (int n = 1; n <= kLevelCount && store.GetInt(LevelKey(levelFinishedData, n)) == 1; ++n) {
    ++count;
  }
  return count;
}

void SaveData::Load(platform::PersistentStore&) {}

void SaveData::FileSystemUnmount(platform::PersistentStore&) {}

void SaveData::SaveLevelResult(platform::PersistentStore& store, int levelNumber, int turns,
                               bool treasureEarned, bool challengeEarned) {
  if (levelNumber < 1 || levelNumber > kLevelCount) return;
  store.SetInt(LevelKey(levelFinishedData, levelNumber), 1);
  const std::string turnsKey = LevelKey(levelTurnsData, levelNumber);
  const int best = StoredValue(store, turnsKey);
  if (best == 0 || turns < best) store.SetInt(turnsKey, std::clamp(turns, 0, kMaxRecordedTurns));
  if (treasureEarned) store.SetInt(LevelKey(levelTreasureData, levelNumber), 1);
  if (challengeEarned) store.SetInt(LevelKey(levelChallengeData, levelNumber), 1);
  store.Flush();
}

}  // namespace skarnwell
