/*
 * Keeps the build list and turns load requests into new active scenes. An asynchronous request
 * only fills pending_; ProcessPendingLoad later builds the scene through LoadSceneNow and reports
 * back through the SceneLoad shared with the requester. At most one request waits at a time.
 */
#include "platform/scene_manager.h"

#include "platform/engine.h"

namespace platform {

int SceneManager::AddScene(std::string name, SceneBuilder builder) {
  entries_.push_back({std::move(name), std::move(builder)});
  return static_cast<int>(entries_.size()) - 1;
}

int SceneManager::BuildIndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const std::string* SceneManager::SceneNameAt(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= SceneCount()) return nullptr;
  return &entries_[static_cast<std::size_t>(buildIndex)].name;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
  return Request(BuildIndexOf(name), name);
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(int buildIndex) {
  std::string label = std::to_string(buildIndex);
  // Position 7 is logged as "#7", which tells it apart from a scene name.
  label.insert(label.begin(), '#');
  return Request(buildIndex, label);
}

std::shared_ptr<SceneLoad> SceneManager::Request(int buildIndex, std::string_view requested) {
  auto load = std::make_shared<SceneLoad>();
  load->buildIndex = buildIndex;
  if (SceneNameAt(buildIndex) == nullptr) {
    engine_.Log().Error("Scene " + std::string(requested) + " is not in the build list");
    load->sceneName = std::string(requested);
    load->failed = true;
    load->isDone = true;
    return load;
  }
  load->sceneName = *SceneNameAt(buildIndex);
  // A newer request wins, as the last scene asked for is the one the player expects.
  if (pending_ != nullptr) {
    // The replaced request is ended as failed, since nothing will process it any more and its
    // requester may be waiting for isDone.
    pending_->failed = true;
    pending_->isDone = true;
  }
  pending_ = load;
  return load;
}

bool SceneManager::LoadSceneNow(std::string_view name) {
  return LoadSceneNow(BuildIndexOf(name));
}

bool SceneManager::LoadSceneNow(int buildIndex) {
  const std::string* name = SceneNameAt(buildIndex);
  if (name == nullptr) {
    std::string message = "Scene #";
    message += std::to_string(buildIndex);
    message += " is not in the build list";
    engine_.Log().Error(message);
    return false;
  }
  // The new scene is built completely while the old one is still active, so a builder that asks
  // for ActiveSceneName gets the old name.
  auto scene = std::make_unique<Scene>(engine_, *name, buildIndex);
  scene->building_ = true;
  entries_[static_cast<std::size_t>(buildIndex)].builder(*scene);
  scene->building_ = false;
  // Raised before the swap, so code that runs during it already sees the new count.
  ++loadCount_;
  engine_.ReplaceActiveScene(std::move(scene));
  return true;
}

const std::string& SceneManager::ActiveSceneName() const {
  return engine_.active_->Name();
}

int SceneManager::ActiveBuildIndex() const {
  return engine_.active_->BuildIndex();
}

void SceneManager::ProcessPendingLoad() {
  if (pending_ == nullptr) return;
  // pending_ is emptied before the builder runs, so a request made during the load is stored as a
  // new one and waits for the next call.
  auto load = std::move(pending_);
  pending_ = nullptr;
  load->progress = 0.9f;
  // Request has already checked the position and entries_ never shrinks, so the scene is still in
  // the list.
  LoadSceneNow(load->buildIndex);
  load->progress = 1;
  load->isDone = true;
}

}  // namespace platform
