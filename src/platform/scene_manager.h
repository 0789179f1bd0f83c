#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;
class Scene;

// Makes a scene's object tree.
using SceneBuilder = std::function<void(Scene&)>;

// Progress of an asynchronous scene load, as the requester sees it.
struct SceneLoad {
  std::string sceneName;
  int buildIndex = -1;
  float progress = 0;
  bool isDone = false;
  bool failed = false;
};

// The build list and asynchronous loading. A load replaces the active scene at the start of the
// frame after the request, so the old scene stays on screen for the frame in between.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine) : engine_(engine) {}

  // Build position = order of AddScene calls, from 0.
  int AddScene(std::string name, SceneBuilder builder);
  int SceneCount() const { return static_cast<int>(entries_.size()); }
  int BuildIndexOf(std::string_view name) const;
  const std::string* SceneNameAt(int buildIndex) const;

  // A name or position not in the build list writes a log line and gives a failed load.
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
  std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex);
  // Replaces the active scene now, freeing the old one at once: for start-up and tests, never
  // from inside a frame step (game code uses LoadSceneAsync). False if not in the list.
  bool LoadSceneNow(std::string_view name);
  bool LoadSceneNow(int buildIndex);

  const std::string& ActiveSceneName() const;
  int ActiveBuildIndex() const;
  bool LoadPending() const { return pending_ != nullptr; }
  // Grows by one with every scene that becomes active, so callers can tell a reload apart.
  int LoadCount() const { return loadCount_; }

  // Frame loop only: finishes a requested load.
  void ProcessPendingLoad();

 private:
  struct Entry {
    std::string name;
    SceneBuilder builder;
  };
  std::shared_ptr<SceneLoad> Request(int buildIndex, std::string_view requested);

  Engine& engine_;
  std::vector<Entry> entries_;
  std::shared_ptr<SceneLoad> pending_;
  int loadCount_ = 0;
};

}  // namespace platform
