/*
 * Owns a scene's root objects and creates, searches and frees the trees below them. Ownership runs
 * from the top down, through roots_ and each object's children_, so an object moves by handing
 * over its unique_ptr.
 */
#include "platform/scene.h"

#include <algorithm>

#include "platform/engine.h"

namespace platform {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  DestroyAll();
}

// A given parent decides the scene, even when this is called on another one. The returned
// reference survives growth of the list, which holds pointers and not the objects.
SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
  auto object =
      std::unique_ptr<SceneObject>(new SceneObject(parent != nullptr ? parent->GetScene() : *this,
                                                   parent, std::move(name), engine_->NextSerial()));
  SceneObject& ref = *object;
  engine_->NoteStructureChange();
  if (parent != nullptr) {
    parent->children_.push_back(std::move(object));
  } else {
    roots_.push_back(std::move(object));
  }
  return ref;
}

SceneObject* Scene::Root(std::size_t index) const {
  return index < roots_.size() ? roots_[index].get() : nullptr;
}

namespace {
SceneObject* FindNamed(SceneObject& object, std::string_view name, bool includeInactive) {
  // Giving up here skips the whole subtree, so testing ActiveSelf at each level amounts to active
  // in the hierarchy.
  if (object.IsDestroyed() || (!includeInactive && !object.ActiveSelf())) return nullptr;
  if (object.Name() == name) return &object;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    if (auto* found = FindNamed(*object.Child(i), name, includeInactive)) return found;
  }
  return nullptr;
}

// Counts inactive objects too, and destroyed ones until they are freed.
std::size_t CountObjects(const SceneObject& object) {
  std::size_t count = 1;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) count += CountObjects(*object.Child(i));
  return count;
}
}  // namespace

SceneObject* Scene::FindObject(std::string_view name, bool includeInactive) const {
  for (const auto& root : roots_) {
    if (auto* found = FindNamed(*root, name, includeInactive)) return found;
  }
  return nullptr;
}

std::size_t Scene::ObjectCount() const {
  std::size_t count = 0;
  for (const auto& root : roots_) count += CountObjects(*root);
  return count;
}

// Leaves the object's scene pointer alone: a root coming from another scene needs MoveToScene
// first.
void Scene::AdoptRoot(std::unique_ptr<SceneObject> root) {
  root->parent_ = nullptr;
  roots_.push_back(std::move(root));
}

std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject& root) {
  auto it = std::find_if(roots_.begin(), roots_.end(),
                         [&](const auto& candidate) { return candidate.get() == &root; });
  if (it == roots_.end()) return nullptr;
  auto owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

void Scene::DestroyAll() {
  // Each root is marked before the first one is freed, so a destroy hook can still reach objects
  // under other roots.
  for (auto& root : roots_) root->MarkDestroyed();
  // Last created first, like a stack unwinding.
  while (!roots_.empty()) roots_.pop_back();
}

}  // namespace platform
