#pragma once

// Every fixture level of the tests (files in a `fixtures` folder) and every level the game ships,
// in name order: the levels the kernel's tests walk.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace rules_test {

inline std::vector<std::string> LevelFiles() {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  const auto add = [&](const fs::path& root, bool fixturesOnly) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (entry.path().extension() != ".lvl") continue;
      if (fixturesOnly && entry.path().parent_path().filename() != "fixtures") continue;
      files.push_back(entry.path().string());
    }
  };
  add(SKARNWELL_TEST_DATA_DIR, true);
  add(fs::path(SKARNWELL_DATA_DIR) / "levels", false);
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace rules_test
