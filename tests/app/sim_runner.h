#pragma once

// Runs `skarnwell sim` in-process on a fixture level and a script, and reads its JSON lines.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/sim_session.h"
#include "scenes/level_source.h"
#include "temp_folder.h"

namespace sim_test {

inline const std::string kFixtures = std::string(SKARNWELL_TEST_DATA_DIR) + "/app/fixtures/";

// The corridor fixture with its level line changed: four steps right win every medal.
inline std::string CorridorLevel(int levelNumber) {
  std::ifstream in(kFixtures + "corridor.lvl");
  std::string text, line;
  while (std::getline(in, line)) {
    text += (line.rfind("level ", 0) == 0 ? "level " + std::to_string(levelNumber) : line) + "\n";
  }
  return text;
}

// A levels folder for `sim --levels`, laid out as data/levels and holding only `levels` (texts
// by level number), so a test decides which levels exist whatever data/levels holds.
inline std::string WriteLevelsFolder(const test_support::TempFolder& folder,
                                     const std::map<int, std::string>& levels) {
  const std::filesystem::path root = folder.Path() / "levels";
  std::filesystem::create_directories(root);
  for (const auto& [number, text] : levels) {
    const std::filesystem::path file = root / skarnwell::LevelSource::PathInLevelsFolder(number);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  return root.string();
}

struct SimRun {
  int exitCode = 0;
  std::vector<nlohmann::json> lines;
  std::vector<std::string> firstKeys;  // the first line's keys, in printed order
  std::string err;

  const nlohmann::json& Last() const { return lines.back(); }
};

// `args` as after "sim": without a level file the game starts at its title screen.
inline SimRun RunSimWith(std::vector<std::string> args, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  SimRun run;
  run.exitCode = skarnwell::RunSim(args, in, out, err);
  run.err = err.str();
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    run.lines.push_back(nlohmann::json::parse(line));
    if (run.lines.size() == 1) {
      const auto ordered = nlohmann::ordered_json::parse(line);
      for (const auto& item : ordered.items()) run.firstKeys.push_back(item.key());
    }
  }
  return run;
}

inline SimRun RunScript(const std::string& level, const std::string& script,
                        std::vector<std::string> extra = {}) {
  std::vector<std::string> args{level};
  args.insert(args.end(), extra.begin(), extra.end());
  return RunSimWith(std::move(args), script);
}

// The commands that take a level past what it shows before its first turn (the opening story, a
// tutorial due on a first visit): a story's first page can be turned after 3 s, then every page
// and the tutorial close on confirm. Empty for a level that starts at once.
// `extra` as after the level file (`--set` keys that change what the level shows first).
inline std::vector<std::string> OpeningPagesCommands(const std::string& level,
                                                     const std::vector<std::string>& extra = {}) {
  std::vector<std::string> commands;
  for (int tries = 0; tries < 10; ++tries) {
    std::string script;
    for (const std::string& command : commands) script += command + "\n";
    const SimRun run = RunScript(level, script, extra);
    if (run.exitCode != 0 || run.lines.empty() || run.Last()["state"] == "OnHoldState") break;
    commands.push_back(commands.empty() ? "wait 3" : "key confirm");
  }
  return commands;
}

}  // namespace sim_test
