// A won level reaches the disk and is there at the next start; a save that cannot reach it is
// shown as failed, never as done.

#include <filesystem>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/sim_session.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/persistent_store.h"
#include "temp_folder.h"

namespace {

const std::string kCorridor = std::string(SKARNWELL_TEST_DATA_DIR) + "/app/fixtures/corridor.lvl";
const std::string kWin = "swipe right\nswipe right\nswipe right\nswipe right\n";

// Wins the corridor (level 3) with progress in `save`; returns the saving icon's clip.
std::string WinAndShowTheSavingIcon(const std::string& save, std::string& err) {
  skarnwell::SimOptions options;
  options.levelFile = kCorridor;
  options.saveFile = save;
  std::ostringstream out, errors;
  skarnwell::SimSession session(options, out, errors);
  std::istringstream script(kWin);
  EXPECT_EQ(session.Run(script, "win"), 0) << errors.str();
  err = errors.str();
  platform::SceneObject* icon = session.GetEngine().FindObject("SavingIndicator");
  auto* player = icon != nullptr ? icon->GetComponent<platform::AnimationPlayer>() : nullptr;
  return player != nullptr ? player->CurrentStateName() : "";
}

TEST(SimProgress, AWinIsOnDiskAtTheNextStartAndTheIconSaysSaved) {
  test_support::TempFolder folder("skarnwell-sim-progress");
  ASSERT_TRUE(folder.Made());
  const std::string save = (folder.Path() / "progress").string();
  std::string err;
  EXPECT_EQ(WinAndShowTheSavingIcon(save, err), "SavingIndicatorOn");
  platform::DebugLog log;
  platform::PersistentStore next(log);
  ASSERT_TRUE(next.Open(save));
  EXPECT_EQ(next.GetInt("LevelFinishedData_3"), 1);
  EXPECT_EQ(next.GetInt("LevelTurnsData_3"), 4);
}

TEST(SimProgress, ASaveThatFailsShowsTheBrokenIconAndSaysWhy) {
  test_support::TempFolder folder("skarnwell-sim-progress");
  ASSERT_TRUE(folder.Made());
  const std::filesystem::path save = folder.Path() / "progress";
  std::filesystem::create_directory(save);  // refused: a folder is never replaced
  std::string err;
  EXPECT_EQ(WinAndShowTheSavingIcon(save.string(), err), "SavingIndicatorFailed");
  EXPECT_NE(err.find("a folder, not a regular file"), std::string::npos) << err;
  EXPECT_TRUE(std::filesystem::is_directory(save));
}

}  // namespace
