// Every level the game ships is proved by the solver: it is there and clean, it can be won with
// its treasure, the challenge medal asks for the best line, and luck does not win it. Each level
// is a case of its own, so a failure names the level and the rule it breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "app/check_command.h"
#include "fifty_levels.h"

namespace {

using fifty_levels::AreaOf;
using fifty_levels::FileOf;

// A level from 11 on is rarely won by chance, from 31 on almost never.
double MostLuck(int level) {
  if (level >= 31) return 0.01;
  if (level >= 11) return 0.05;
  return 1.0;
}

class Certified : public testing::TestWithParam<int> {};

TEST_P(Certified, ByTheSolver) {
  const int level = GetParam();
  const std::string name = "level " + std::to_string(level) + " (" + FileOf(level) + "): ";
  ASSERT_TRUE(fifty_levels::Exists(level)) << name << "the file is missing";
  std::ostringstream out, err;
  ASSERT_EQ(skarnwell::RunCheck({FileOf(level)}, out, err), 0) << name << "does not check clean:\n"
                                                               << err.str();

  const fifty_levels::Solved& solved = fifty_levels::SolveLevel(level);
  ASSERT_FALSE(solved.answer.is_null()) << name << "solve printed nothing:\n" << solved.err;
  const nlohmann::json& answer = solved.answer;
  EXPECT_EQ(answer["level"], level) << name << "the file says another level number";
  ASSERT_EQ(answer["winnable"], true) << name << "cannot be won\n" << solved.err;
  EXPECT_FALSE(answer["fewestWithTreasure"].is_null()) << name << "no win collects the treasure";

  const int fewest = answer["fewest"];
  const int limit = answer["limit"];
  EXPECT_LE(fewest, limit) << name << "the fewest-turn win (" << fewest
                           << ") is over the challenge limit (" << limit << ")";
  EXPECT_GE(fewest * 4, limit * 3) << name << "the fewest-turn win (" << fewest
                                   << ") is under 75 % of the challenge limit (" << limit << ")";
  ASSERT_FALSE(answer["lostShare"].is_null()) << name << "the search stopped before the limit";
  const double luck = answer["luckShare"];
  EXPECT_LT(luck, MostLuck(level)) << name << "random moves win " << luck * 100
                                   << " % of the time, not under " << MostLuck(level) * 100 << " %";
}

INSTANTIATE_TEST_SUITE_P(FiftyLevels, Certified, testing::ValuesIn(fifty_levels::AllLevels()),
                         [](const auto& info) { return fifty_levels::CaseName(info.param); });

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t half = values.size() / 2;
  return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// Each area leaves the player fewer ways back than the one before it.
TEST(FiftyLevels, MedianLostShareNeverFallsFromAreaToArea) {
  std::map<int, std::vector<double>> byArea;
  for (int level : fifty_levels::AllLevels()) {
    if (!fifty_levels::Exists(level)) {
      ADD_FAILURE() << "level " << level << ": the file is missing (" << FileOf(level) << ")";
      continue;
    }
    const nlohmann::json& answer = fifty_levels::SolveLevel(level).answer;
    if (answer.is_null() || answer["lostShare"].is_null()) {
      ADD_FAILURE() << "level " << level << ": no lost share";
      continue;
    }
    byArea[AreaOf(level)].push_back(answer["lostShare"]);
  }
  std::optional<std::pair<int, double>> before;
  for (const auto& [area, shares] : byArea) {
    const double median = Median(shares);
    if (before) {
      EXPECT_GE(median, before->second)
          << "area " << area << ": the median lost share (" << median
          << ") falls below that of area " << before->first << " (" << before->second << ")";
    }
    before = {area, median};
  }
}

// The board as the file draws it, without spaces at the line ends.
std::string BoardDrawing(const std::string& file) {
  std::ifstream in(file);
  std::string drawing;
  bool inBoard = false;
  for (std::string line; std::getline(in, line);) {
    line.erase(line.find_last_not_of(" \t\r") + 1);
    if (line == "board") {
      inBoard = true;
    } else if (line == "end") {
      inBoard = false;
    } else if (inBoard) {
      drawing += line + "\n";
    }
  }
  return drawing;
}

TEST(FiftyLevels, NoTwoLevelsShareALayout) {
  std::map<std::string, int> firstWith;
  for (int level : fifty_levels::AllLevels()) {
    if (!fifty_levels::Exists(level)) continue;
    const std::string drawing = BoardDrawing(FileOf(level));
    const auto [known, added] = firstWith.emplace(drawing, level);
    EXPECT_TRUE(added) << "level " << level << " has the layout of level " << known->second << ":\n"
                       << drawing;
  }
}

}  // namespace
