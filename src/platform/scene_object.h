#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

class Behaviour;
class Engine;
class Scene;

// An entity of a scene: name, placement, ordered children, active flag, attached components.
// Objects are made by Scene::CreateObject or CreateChild and owned by their parent (or scene).
class SceneObject {
 public:
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  const std::string& Name() const { return name_; }
  void SetName(std::string name);

  // Hierarchy.
  SceneObject* Parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  // nullptr when out of range.
  SceneObject* Child(std::size_t index) const;
  // Slash path of child names below this object ("Goal/Statue"); inactive children count too.
  SceneObject* FindChild(std::string_view path) const;
  SceneObject& CreateChild(std::string name);
  // Moves this object (with its subtree) under `parent`, last among its children; nullptr makes
  // it a root of its scene. The world position is kept.
  void SetParent(SceneObject* parent);
  std::size_t SiblingIndex() const;

  // Placement. World values compose the parent chain: world = parent world + parent scale * local.
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position) { localPosition_ = position; }
  Vector3 WorldPosition() const;
  void SetWorldPosition(Vector3 position);
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { localScale_ = scale; }
  Vector3 WorldScale() const;

  // Activity. Deactivating stops the sequences of every behaviour below.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  // The first component that is a T. Each answer (none included) is kept in a small index by type,
  // so a look-up repeated every turn costs a few pointer comparisons instead of a dynamic_cast per
  // component; attaching a component clears the index.
  template <class T>
  T* GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const IndexedComponent& entry : componentIndex_) {
      if (entry.type == type) return static_cast<T*>(entry.component);
    }
    T* found = nullptr;
    for (const auto& component : components_) {
      if ((found = dynamic_cast<T*>(component.get())) != nullptr) break;
    }
    componentIndex_.push_back({type, found});
    return found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
      if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
  }
  // Depth first, this object included; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (destroyRequested_ || (!includeInactive && !ActiveInHierarchy())) return nullptr;
    if (auto* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
      if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Removed at the end of the frame, with its subtree; finds skip it from now on.
  void Destroy();
  // Destroy once `seconds` of game time have passed (at the end of that frame).
  void DestroyAfter(double seconds);
  bool IsDestroyed() const { return destroyRequested_; }
  // Moves this object's root to the engine's kept scene, which survives scene loads.
  void KeepAcrossLoads();

  Scene& GetScene() const { return *scene_; }
  Engine& GetEngine() const;
  std::uint64_t CreationSerial() const { return serial_; }

 private:
  friend class Engine;
  friend class Scene;
  SceneObject(Scene& scene, SceneObject* parent, std::string name, std::uint64_t serial);

  void Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy();
  void ActivateHierarchy();
  void DeactivateHierarchy();
  void MarkDestroyed();
  void MoveToScene(Scene& scene);

  Scene* scene_;
  SceneObject* parent_;
  std::string name_;
  std::uint64_t serial_;
  Vector3 localPosition_{};
  Vector3 localScale_{1, 1, 1};
  bool activeSelf_ = true;
  bool activeInHierarchy_;  // cached: the frame loop asks for every behaviour, every step
  bool destroyRequested_ = false;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  struct IndexedComponent {
    const std::type_info* type;
    void* component;  // the T* of the look-up, or nullptr
  };
  mutable std::vector<IndexedComponent> componentIndex_;
};

// The component of `object`, or nullptr when there is no object or it has no such component.
template <class T>
T* ComponentOf(const SceneObject* object) {
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace platform
