#pragma once

// The fifty levels the game ships: where each file lives, and what `skarnwell solve --json` says
// of it (solved once per test process).

#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/solve_command.h"

namespace fifty_levels {

inline constexpr int kLevels = 50;
inline constexpr int kLevelsPerArea = 10;

inline int AreaOf(int level) {
  return (level - 1) / kLevelsPerArea + 1;
}

// data/levels/area1/level01.lvl ... data/levels/area5/level10.lvl
inline std::string FileOf(int level) {
  const int place = (level - 1) % kLevelsPerArea + 1;
  return std::string(SKARNWELL_DATA_DIR) + "/levels/area" + std::to_string(AreaOf(level)) +
         "/level" + (place < 10 ? "0" : "") + std::to_string(place) + ".lvl";
}

inline bool Exists(int level) {
  std::error_code error;
  return std::filesystem::is_regular_file(FileOf(level), error);
}

struct Solved {
  int exitCode = 0;
  std::string err;
  nlohmann::json answer;  // the JSON line; null when solve printed none
};

// `solve --json` on the level's file, kept for the rest of the process.
inline const Solved& SolveLevel(int level) {
  static std::map<int, Solved> solved;
  const auto known = solved.find(level);
  if (known != solved.end()) return known->second;
  std::ostringstream out, err;
  Solved result;
  result.exitCode = skarnwell::RunSolve({FileOf(level), "--json"}, out, err);
  result.err = err.str();
  const std::string line = out.str();
  if (!line.empty()) result.answer = nlohmann::json::parse(line.substr(0, line.find('\n')));
  return solved.emplace(level, std::move(result)).first->second;
}

inline std::vector<int> AllLevels() {
  std::vector<int> levels;
  for (int level = 1; level <= kLevels; ++level) levels.push_back(level);
  return levels;
}

inline std::string CaseName(int level) {
  return std::string("level") + (level < 10 ? "0" : "") + std::to_string(level);
}

}  // namespace fifty_levels
