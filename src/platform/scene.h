#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene_object.h"

namespace platform {

class Engine;

// One loaded scene: its root objects in creation order. The engine owns two: the active scene
// and the kept scene, which holds what survives scene loads.
class Scene {
 public:
  Scene(Engine& engine, std::string name, int buildIndex);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& Name() const { return name_; }
  // Position in the build list; -1 for scenes that are not in it.
  int BuildIndex() const { return buildIndex_; }
  Engine& GetEngine() const { return *engine_; }
  // True while the scene's builder runs: creation steps wait until the whole tree exists.
  bool IsBuilding() const { return building_; }

  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  std::size_t RootCount() const { return roots_.size(); }
  SceneObject* Root(std::size_t index) const;

  // First object with that name that is active in the hierarchy, depth first in root order;
  // inactive ones too when asked (a menu entry chosen while its menu is still hidden).
  SceneObject* FindObject(std::string_view name, bool includeInactive = false) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& root : roots_) {
      if (root->IsDestroyed()) continue;
      if (auto* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  std::size_t ObjectCount() const;

 private:
  friend class Engine;
  friend class SceneManager;
  friend class SceneObject;

  void AdoptRoot(std::unique_ptr<SceneObject> root);
  std::unique_ptr<SceneObject> ReleaseRoot(SceneObject& root);
  void DestroyAll();

  Engine* engine_;
  std::string name_;
  int buildIndex_;
  bool building_ = false;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace platform
