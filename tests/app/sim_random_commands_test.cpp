// Seeded random players on every level file the project has: whatever they press, the game never
// crashes, never stops settling and never reaches a state that makes no sense.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/sim_runner.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCommandsPerLevel = 300;

std::vector<std::string> LevelFiles() {
  std::vector<std::string> files;
  const auto collect = [&files](const fs::path& root, bool fixturesOnly) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
      const fs::path& path = it->path();
      const bool inFixtures = path.string().find("/fixtures/") != std::string::npos;
      if (path.extension() == ".lvl" && (!fixturesOnly || inFixtures)) files.push_back(path);
    }
  };
  collect(SKARNWELL_TEST_DATA_DIR, true);
  collect(std::string(SKARNWELL_DATA_DIR) + "/levels", false);
  std::sort(files.begin(), files.end());
  return files;
}

// What a player may do, each as often as a restless player does it: mostly steps.
std::string RandomCommand(std::mt19937& random) {
  static const std::vector<std::string> kPlain = {
      "leave",       "skills",   "close-skills", "cancel",    "undo",       "undo",
      "pause",       "resume",   "replay",       "next",      "next",       "tutorial",
      "key confirm", "key back", "key undo",     "key pause", "key skills", "menu"};
  static const std::vector<std::string> kDirections = {"up", "down", "left", "right"};
  const auto pick = [&random](int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random);
  };
  const auto cell = [&] {
    return std::string(1, static_cast<char>('A' + pick(5))) + "0" + std::to_string(pick(9));
  };
  switch (pick(10)) {
    case 0:
    case 1:
    case 2:
      return "swipe " + kDirections[pick(4)];
    case 3:
    case 4:
      return "key " + kDirections[pick(4)];
    case 5:
      return std::vector<std::string>{"tap ", "point ", "click "}[pick(3)] + cell();
    case 6:
      return "pick " + std::to_string(1 + pick(4));
    case 7:
      return "wait " + std::to_string(pick(5) * 0.5);
    default: {
      // "menu" leaves the level for good; keep it rare so most of the run is play.
      const std::string& command = kPlain[pick(static_cast<int>(kPlain.size()))];
      return command == "menu" && pick(20) != 0 ? "undo" : command;
    }
  }
}

// A known win, dropped into the random play of the levels that have one, so wins and what
// follows them (play next, replay) are walked too.
std::string SolutionFor(const std::string& level) {
  const std::string name = fs::path(level).stem();
  std::ifstream in(std::string(SKARNWELL_TEST_DATA_DIR) + "/app/fixtures/solutions/" + name +
                   ".commands");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SimRandomCommands, EveryLevelSurvivesHundredsOfCommandsOfARestlessPlayer) {
  const std::vector<std::string> levels = LevelFiles();
  ASSERT_GE(levels.size(), 10u);
  int wins = 0;
  int defeats = 0;
  int played = 0;
  for (std::size_t index = 0; index < levels.size(); ++index) {
    const std::string& level = levels[index];
    SCOPED_TRACE(level);
    std::mt19937 random(2026 + static_cast<unsigned>(index));
    std::string script;
    const std::string solution = SolutionFor(level);
    const int solutionAt = std::uniform_int_distribution<int>(0, kCommandsPerLevel / 2)(random);
    for (int n = 0; n < kCommandsPerLevel; ++n) {
      if (n == solutionAt) script += "replay\n" + solution;
      script += RandomCommand(random) + "\n";
    }

    // Every other level with all four skills learned, so the panel's picks and the skills play.
    std::vector<std::string> progress;
    if (index % 2 == 1) {
      for (const char* skillLevel : {"5", "15", "30", "40"}) {
        progress.push_back("--set");
        progress.push_back(std::string("LevelFinishedData_") + skillLevel + "=1");
      }
    }
    const sim_test::SimRun run = sim_test::RunScript(level, script, progress);
    if (run.exitCode == 2 && run.lines.empty()) {
      // A level the game cannot play yet is refused before the first line, with its reasons.
      EXPECT_NE(run.err.find("not supported yet"), std::string::npos) << run.err;
      continue;
    }
    ++played;
    EXPECT_EQ(run.exitCode, 0) << run.err;  // 3 would be a level that stopped settling
    for (const nlohmann::json& line : run.lines) {
      if (line["turn"].is_null()) continue;  // outside a level scene
      const std::string state = line["state"];
      // Level 1 opens on the story: the hero has not come in, so no turn is recorded yet.
      ASSERT_GE(line["turn"].get<int>(), state == "OnInterstitialState" ? -1 : 0) << line.dump();
      const int energy = line["hero"]["energy"];
      ASSERT_GE(energy, 0) << line.dump();
      ASSERT_LE(energy, 3) << line.dump();
      for (const nlohmann::json& enemy : line["enemies"]) {
        ASSERT_GE(enemy["stun"].get<int>(), 0) << line.dump();
      }
      ASSERT_GE(line["defeated"].get<int>(), 0) << line.dump();
      wins += state == "OnGoalState";
      defeats += state.starts_with("OnGameOverState");
    }
  }
  EXPECT_GE(played, 8);
  EXPECT_GT(wins, 0);
  EXPECT_GT(defeats, 0);
}

}  // namespace
