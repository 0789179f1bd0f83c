/*
 * Checks the saved progress: the set of keys, their defaults, what set-up and reset keep, and how
 * level results are merged into the records. Most tests work on a store in memory and compare its
 * whole contents with Defaults(), so a stray or missing key fails too. The last fixture opens the
 * store on a temporary directory and reads it back through a second store. SaveData keeps a
 * per-run flag outside the store, which the fixture resets around the tests.
 */
#include "progress/save_data.h"

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace skarnwell {
namespace {

namespace fs = std::filesystem;
using platform::PersistentStore;

// What the store holds after set-up or reset: 50 levels with four keys apiece plus three settings,
// 203 zeros in all. The launch count is left out because set-up does not create it.
std::map<std::string, int32_t> Defaults() {
  std::map<std::string, int32_t> keys;
  for (int n = 1; n <= 50; ++n) {
    for (const char* prefix :
         {"LevelFinishedData_", "LevelTreasureData_", "LevelChallengeData_", "LevelTurnsData_"}) {
      keys[prefix + std::to_string(n)] = 0;
    }
  }
  keys["SoundData"] = 0;
  keys["LocData"] = 0;
  keys["LevelSelectionRecordData"] = 0;
  return keys;
}

class SaveDataTest : public ::testing::Test {
 protected:
  void SetUp() override { SaveData::ResetRunState(); }
  void TearDown() override { SaveData::ResetRunState(); }

  // The store is built on the log, so the log must be declared first.
  platform::DebugLog log_;
  PersistentStore store_{log_};
};

TEST_F(SaveDataTest, LevelKeysUsePlainNumbers) {
  EXPECT_EQ(SaveData::LevelKey(SaveData::levelFinishedData, 7), "LevelFinishedData_7");
  EXPECT_EQ(SaveData::LevelKey(SaveData::levelTurnsData, 50), "LevelTurnsData_50");
}

TEST_F(SaveDataTest, ResetForgetsEverythingIncludingSettings) {
  SaveData::SaveLevelResult(store_, 3, 10, true, true);
  store_.SetInt("SoundData", 1);
  store_.SetInt("LocData", 1);
  store_.SetInt("gameLaunchCountData", 2);
  store_.SetInt("LevelSelectionRecordData", 3);
  store_.SetInt("SomethingElse", 5);
  SaveData::ResetSaveData(store_);
  // Comparing the whole map also shows that the launch count and the unknown key are gone, not set
  // to zero.
  EXPECT_EQ(store_.Entries(), Defaults());
}

TEST_F(SaveDataTest, SetUpKeepsEarnedValuesAndClearsTheLevelRecord) {
  const std::map<std::string, int32_t> earned = {
      {"LevelFinishedData_1", 1}, {"LevelTurnsData_4", 17}, {"LevelChallengeData_50", 1},
      {"SoundData", 1},           {"LocData", 1},           {"gameLaunchCountData", 2},
  };
  for (const auto& [key, value] : earned) store_.SetInt(key, value);
  store_.SetInt("LevelSelectionRecordData", 5);

  SaveData::SetUpSaveData(store_);
  std::map<std::string, int32_t> expected = Defaults();
  // Also adds the launch count, which Defaults() lacks: set-up keeps it when it already exists.
  for (const auto& [key, value] : earned) expected[key] = value;
  EXPECT_EQ(store_.Entries(), expected);
}

// Values the game never writes (a hand-edited file) read as absent, so no reader meets a
// negative turn count or a medal of 2.
TEST_F(SaveDataTest, StoredValuesOutOfRangeReadAsAbsent) {
  // Medals and settings here lie outside 0 and 1, and turn counts outside 0 to 99.
  // LevelTurnsData_51 is past the last level, so it counts as an unknown key, like SomethingElse.
  const std::map<std::string, int32_t> odd = {
      {"LevelFinishedData_1", 2},
      {"LevelTreasureData_2", -1},
      {"LevelChallengeData_3", 7},
      {"LevelTurnsData_4", -5},
      {"LevelTurnsData_5", 100},
      {"SoundData", 3},
      {"LocData", -1},
      {"gameLaunchCountData", -2},
      {"LevelTurnsData_51", -5},
      {"SomethingElse", -9},
  };
  for (const auto& [key, value] : odd) store_.SetInt(key, value);
  // Read before set-up has run: the store still holds -5, and StoredValue itself turns it into 0.
  EXPECT_EQ(SaveData::StoredValue(store_, "LevelTurnsData_4"), 0);
  EXPECT_EQ(SaveData::StoredValue(store_, "LevelTurnsData_51"), -5);  // not one of ours

  // Known keys fall back to 0 and the bad launch count disappears, while unknown keys keep their
  // odd values.
  SaveData::SetUpSaveData(store_);
  std::map<std::string, int32_t> expected = Defaults();
  expected["LevelTurnsData_51"] = -5;
  expected["SomethingElse"] = -9;
  EXPECT_EQ(store_.Entries(), expected);

  // A record read as absent is replaced by the next win, not kept as "fewer turns".
  store_.SetInt("LevelTurnsData_6", -3);
  SaveData::SaveLevelResult(store_, 6, 12, false, false);
  EXPECT_EQ(store_.GetInt("LevelTurnsData_6"), 12);
}

TEST_F(SaveDataTest, OnStartSetsUpOncePerRun) {
  SaveData::OnStart(store_);
  EXPECT_TRUE(SaveData::onStartVerifier);
  EXPECT_EQ(store_.Entries(), Defaults());
  EXPECT_FALSE(store_.HasKey(SaveData::gameLaunchCountData));

  // Stands for a level chosen during the run; a second OnStart must not wipe it.
  store_.SetInt(SaveData::levelSelectionRecordData, 7);
  SaveData::OnStart(store_);
  EXPECT_EQ(store_.GetInt(SaveData::levelSelectionRecordData), 7);

  SaveData::ResetRunState();  // a new run clears the record again
  SaveData::OnStart(store_);
  EXPECT_EQ(store_.GetInt(SaveData::levelSelectionRecordData), 0);
}

// The count stops at the first gap: with 1, 2, 3 and 5 won it is 3, and without level 1 it is 0
// whatever else is won. With all won it must end at 50.
TEST_F(SaveDataTest, CountsLevelsWonInARowFromTheFirst) {
  struct Case {
    std::vector<int> won;
    int expected;
  };
  std::vector<int> all;
  for (int n = 1; n <= 50; ++n) all.push_back(n);
  const Case cases[] = {{{}, 0}, {{1, 2, 3, 5}, 3}, {{2, 3}, 0}, {all, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.won));
    // A store of its own, so wins from one case don't count in the next.
    PersistentStore store(log_);
    SaveData::SetUpSaveData(store);
    for (int n : c.won) SaveData::SaveLevelResult(store, n, 5, false, false);
    EXPECT_EQ(SaveData::ReturnTotalLevelsFinished(store), c.expected);
  }
  PersistentStore odd(log_);
  odd.SetInt("LevelFinishedData_1", 2);  // only exactly 1 means won
  EXPECT_EQ(SaveData::ReturnTotalLevelsFinished(odd), 0);
}

// Plays several results of level 8 in order and checks the merged record. The 0 written by set-up
// means no record yet, so a first result of 12 replaces it although 0 is smaller. In the medal
// case the three values come from three different runs: treasure from the first, challenge from
// the second, 5 turns from the third.
TEST_F(SaveDataTest, LevelResultsKeepTheBestTurnsAndEveryMedal) {
  struct Run {
    int turns;
    bool treasure;
    bool challenge;
  };
  struct Case {
    const char* name;
    std::vector<Run> runs;
    int turns;
    int treasure;
    int challenge;
  };
  const Case cases[] = {
      {"FewerTurnsWin", {{12, false, false}, {15, false, false}, {9, false, false}}, 9, 0, 0},
      {"MoreTurnsKeepTheRecord", {{12, false, false}, {15, false, false}}, 12, 0, 0},
      {"LongRunsAreCapped", {{120, false, false}}, 99, 0, 0},
      {"MedalsStayWhenMissedLater",
       {{20, true, false}, {10, false, true}, {5, false, false}},
       5,
       1,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PersistentStore store(log_);
    SaveData::SetUpSaveData(store);
    for (const Run& run : c.runs)
      SaveData::SaveLevelResult(store, 8, run.turns, run.treasure, run.challenge);
    EXPECT_EQ(store.GetInt("LevelFinishedData_8"), 1);
    EXPECT_EQ(store.GetInt("LevelTurnsData_8"), c.turns);
    EXPECT_EQ(store.GetInt("LevelTreasureData_8"), c.treasure);
    EXPECT_EQ(store.GetInt("LevelChallengeData_8"), c.challenge);
    // The neighbouring levels must stay untouched.
    EXPECT_EQ(store.GetInt("LevelFinishedData_7"), 0);
    EXPECT_EQ(store.GetInt("LevelFinishedData_9"), 0);
  }
}

TEST_F(SaveDataTest, TestLevelAndBadNumbersRecordNothing) {
  SaveData::SetUpSaveData(store_);
  int writes = 0;
  // Attached after set-up, so the count covers the calls in the loop alone.
  store_.SetWriteObserver([&](const std::string&, int32_t) { ++writes; });
  for (int n : {0, -1, 51}) SaveData::SaveLevelResult(store_, n, 4, true, true);
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(store_.Entries(), Defaults());
}

class SaveDataFileTest : public SaveDataTest {
 protected:
  void SetUp() override {
    SaveDataTest::SetUp();
    std::string pattern = (fs::temp_directory_path() / "skarnwell-save-XXXXXX").string();
    // mkdtemp writes the real name over the X's, so it needs a writable buffer, and the path is
    // taken from `pattern` afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    ASSERT_TRUE(store_.Open(dir_ / "progress"));
  }
  void TearDown() override {
    std::error_code ec;
    // The error code overload keeps a failed clean-up from throwing out of the test.
    fs::remove_all(dir_, ec);
    SaveDataTest::TearDown();
  }

  // What the files hold now, read by a second store while `store_` is still open, so values that
  // exist just in memory don't show up. It checks with EXPECT because gtest's ASSERT macros can't
  // be used in a function that returns a value.
  std::map<std::string, int32_t> Reopened() {
    PersistentStore other(log_);
    EXPECT_TRUE(other.Open(dir_ / "progress"));
    return other.Entries();
  }

  fs::path dir_;
};

// OnStart, SaveLevelResult and ResetSaveData must write to disk by themselves, so no save call
// follows them; the setting changed directly through the store is followed by SavePlayerPrefs.
TEST_F(SaveDataFileTest, StartResultAndResetReachTheDisk) {
  SaveData::OnStart(store_);
  EXPECT_EQ(Reopened(), Defaults());

  SaveData::SaveLevelResult(store_, 2, 14, true, false);
  std::map<std::string, int32_t> expected = Defaults();
  expected["LevelFinishedData_2"] = 1;
  expected["LevelTurnsData_2"] = 14;
  expected["LevelTreasureData_2"] = 1;
  EXPECT_EQ(Reopened(), expected);

  store_.SetInt(SaveData::soundData, 1);
  SaveData::SavePlayerPrefs(store_);
  EXPECT_EQ(Reopened()["SoundData"], 1);

  SaveData::ResetSaveData(store_);
  EXPECT_EQ(Reopened(), Defaults());
  // Covers the reopened stores as well, since they share this log.
  EXPECT_TRUE(log_.Lines().empty());
}

}  // namespace
}  // namespace skarnwell
