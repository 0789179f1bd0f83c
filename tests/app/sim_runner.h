#pragma once

// Runs `skarnwell sim` in-process on a fixture level and a script, and reads its JSON lines.

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/sim_session.h"

namespace sim_test {

inline const std::string kFixtures = std::string(SKARNWELL_TEST_DATA_DIR) + "/app/fixtures/";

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

}  // namespace sim_test
