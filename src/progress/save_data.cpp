#include "progress/save_data.h"

#include <algorithm>
#include <array>

namespace skarnwell {

namespace {

constexpr std::array<std::string_view, 4> kLevelPrefixes = {
    SaveData::levelFinishedData, SaveData::levelTreasureData, SaveData::levelChallengeData,
    SaveData::levelTurnsData};

// Stores 0 where nothing is stored yet; an earned value is never touched.
void EnsureKey(platform::PersistentStore& store, std::string_view key) {
  if (store.GetInt(key) == 0) store.SetInt(key, 0);
}

}  // namespace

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
  const int best = store.GetInt(turnsKey);
  if (best == 0 || turns < best) store.SetInt(turnsKey, std::clamp(turns, 0, kMaxRecordedTurns));
  if (treasureEarned) store.SetInt(LevelKey(levelTreasureData, levelNumber), 1);
  if (challengeEarned) store.SetInt(LevelKey(levelChallengeData, levelNumber), 1);
  store.Flush();
}

}  // namespace skarnwell
