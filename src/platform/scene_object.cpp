/*
 * Implements the scene tree: placement, activity, and the life of attached components. Activity is
 * cached in activeInHierarchy_, so a change of flag or parent first refreshes the cache down the
 * subtree and then runs the behaviour hooks. Destruction has two stages: Destroy flags and queues
 * the object, while MarkDestroyed runs the hooks before the memory is freed. Changes that could
 * alter a find's answer are reported through NoteStructureChange.
 */
#include "platform/scene_object.h"

#include <algorithm>

#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/scene.h"

namespace platform {

Engine& Component::GetEngine() const {
  return owner_->GetEngine();
}

SceneObject::SceneObject(Scene& scene, SceneObject* parent, std::string name, std::uint64_t serial)
    : scene_(&scene),
      parent_(parent),
      name_(std::move(name)),
      serial_(serial),
      activeInHierarchy_(parent == nullptr || parent->activeInHierarchy_) {}

SceneObject::~SceneObject() {
  // Children first, then our components, so nothing below outlives what it may point at.
  children_.clear();
  // A component going may still ask its object for another: never answer from the index with one
  // already gone.
  while (!components_.empty()) {
    components_.pop_back();
    componentIndex_.clear();
  }
}

Engine& SceneObject::GetEngine() const {
  return scene_->GetEngine();
}

SceneObject* SceneObject::Child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

// Takes the first live match at each level and never backtracks: with two children named "Goal",
// "Goal/Statue" searches just the first. An empty path gives this object itself.
SceneObject* SceneObject::FindChild(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->name_ == name && !child->destroyRequested_) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(current);
}

void SceneObject::SetName(std::string name) {
  if (name == name_) return;
  name_ = std::move(name);
  GetEngine().NoteStructureChange();  // finds by name are remembered until the tree changes
}

SceneObject& SceneObject::CreateChild(std::string name) {
  return scene_->CreateObject(std::move(name), this);
}

std::size_t SceneObject::SiblingIndex() const {
  const auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return i;
  }
  return 0;
}

void SceneObject::SetParent(SceneObject* parent) {
  if (parent == parent_) return;
  // Walks up from the new parent; meeting this object on the way means the parent lies in its own
  // subtree.
  for (SceneObject* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) return;  // would make a loop
  }
  GetEngine().NoteStructureChange();
  // Both values depend on the old parent chain, so they are read before parent_ changes.
  const Vector3 world = WorldPosition();
  const bool wasActive = ActiveInHierarchy();
  std::unique_ptr<SceneObject> self;
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& child) { return child.get() == this; });
    // The local pointer keeps the object alive between leaving the old list and joining the new
    // one.
    self = std::move(*it);
    siblings.erase(it);
  } else {
    self = scene_->ReleaseRoot(*this);
  }
  parent_ = parent;
  if (parent != nullptr) {
    if (parent->scene_ != scene_) MoveToScene(*parent->scene_);
    parent->children_.push_back(std::move(self));
  } else {
    scene_->AdoptRoot(std::move(self));
  }
  // Needs the new parent_, as the local position is worked out against it. The local scale stays
  // as it was, so the world scale may change.
  SetWorldPosition(world);
  RefreshActiveInHierarchy();
  const bool isActive = ActiveInHierarchy();
  // Hooks run only if the move changed the effective state; going from one active parent to
  // another triggers none.
  if (wasActive && !isActive) DeactivateHierarchy();
  if (!wasActive && isActive) ActivateHierarchy();
}

Vector3 SceneObject::WorldPosition() const {
  if (parent_ == nullptr) return localPosition_;
  // With a parent at x = 10 and scale 2, a local x of 3 gives 10 + 2 * 3 = 16.
  return parent_->WorldPosition() + Vector3::Scale(parent_->WorldScale(), localPosition_);
}

void SceneObject::SetWorldPosition(Vector3 position) {
  if (parent_ == nullptr) {
    localPosition_ = position;
    return;
  }
  const Vector3 scale = parent_->WorldScale();
  const Vector3 offset = position - parent_->WorldPosition();
  // Undoes WorldPosition: (16 - 10) / 2 = 3. On an axis where the parent's scale is 0 no local
  // value can reach the target, so 0 is used instead of dividing.
  auto divide = [](float value, float by) { return by == 0 ? 0 : value / by; };
  localPosition_ = {divide(offset.x, scale.x), divide(offset.y, scale.y),
                    divide(offset.z, scale.z)};
}

Vector3 SceneObject::WorldScale() const {
  if (parent_ == nullptr) return localScale_;
  return Vector3::Scale(parent_->WorldScale(), localScale_);
}

// Reads the parent's cached flag, so it must run from the top down: each object is updated before
// its children.
void SceneObject::RefreshActiveInHierarchy() {
  activeInHierarchy_ = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
  for (auto& child : children_) child->RefreshActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool parentActive = parent_ == nullptr || parent_->activeInHierarchy_;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  GetEngine().NoteStructureChange();
  // Under an inactive parent the effective state has not changed, so no hooks are due. During
  // building the flag is only recorded.
  if (!parentActive || scene_->IsBuilding()) return;
  if (active) {
    ActivateHierarchy();
  } else {
    DeactivateHierarchy();
  }
}

// An inactive object ends the descent, so its subtree stays untouched until it is switched on
// itself. Awake runs once in a behaviour's life, OnEnable on each activation.
void SceneObject::ActivateHierarchy() {
  if (!activeInHierarchy_ || destroyRequested_) return;
  Engine& engine = GetEngine();
  // Index loop: a creation step may add components or children.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get());
    if (behaviour == nullptr || behaviour->destroyed_) continue;
    if (!behaviour->awoken_) {
      // Set before the call, so an activation triggered from inside Awake does not run it again.
      behaviour->awoken_ = true;
      behaviour->Awake();
    }
    // Awake may have switched the object or the behaviour off, so both are checked after it.
    if (behaviour->enabled_ && ActiveInHierarchy()) {
      behaviour->OnEnable();
      engine.ListBehaviour(*behaviour);
      if (!behaviour->started_) engine.QueueStart(*behaviour);
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ActivateHierarchy();
}

// Expects the cached flags to be refreshed already. They are false all the way down by now, so
// activeSelf_ shows which children were active until this moment; a child switched off earlier is
// skipped, as it was disabled then.
void SceneObject::DeactivateHierarchy() {
  for (auto& component : components_) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (behaviour == nullptr || !behaviour->awoken_ || behaviour->destroyed_) continue;
    behaviour->StopAllSequences();
    if (behaviour->enabled_) behaviour->OnDisable();
  }
  for (auto& child : children_) {
    if (child->activeSelf_) child->DeactivateHierarchy();
  }
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component& attached = *component;
  components_.push_back(std::move(component));
  // The index also remembers misses, and a stored "none" may be wrong now that this component
  // exists.
  componentIndex_.clear();
  auto* behaviour = dynamic_cast<Behaviour*>(&attached);
  if (behaviour == nullptr) return;
  Engine& engine = GetEngine();
  behaviour->creationSerial_ = serial_;
  // Registered before the early return, so the engine also knows behaviours whose creation steps
  // must wait. For an inactive object, ActivateHierarchy runs them later.
  engine.RegisterBehaviour(*behaviour);
  if (scene_->IsBuilding() || destroyRequested_ || !ActiveInHierarchy()) return;
  behaviour->awoken_ = true;
  behaviour->Awake();
  if (behaviour->enabled_ && ActiveInHierarchy()) {
    behaviour->OnEnable();
    engine.QueueStart(*behaviour);
  }
}

void SceneObject::Destroy() {
  if (destroyRequested_) return;
  destroyRequested_ = true;
  GetEngine().NoteStructureChange();
  GetEngine().QueueDestroy(*this);
}

void SceneObject::DestroyAfter(double seconds) {
  if (destroyRequested_) return;
  // The destroy flag stays clear until the time is up, so finds still return the object meanwhile.
  GetEngine().QueueTimedDestroy(*this, seconds);
}

// Runs the final hooks for the subtree, parents before children, and frees nothing. A behaviour
// that never awoke gets no OnDestroy, and destroyed_ keeps a second pass from repeating the hooks.
void SceneObject::MarkDestroyed() {
  GetEngine().ForgetTimedDestroy(*this);
  GetEngine().NoteStructureChange();
  // Disable and destroy hooks run while the whole subtree still exists.
  const bool active = ActiveInHierarchy();
  for (auto& component : components_) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (behaviour == nullptr || behaviour->destroyed_) continue;
    behaviour->StopAllSequences();
    if (behaviour->awoken_) {
      if (active && behaviour->enabled_) behaviour->OnDisable();
      behaviour->OnDestroy();
    }
    behaviour->destroyed_ = true;
  }
  destroyRequested_ = true;
  for (auto& child : children_) child->MarkDestroyed();
}

// Moves the whole tree, since a scene owns its objects through their root: keeping a grandchild
// also keeps its parent and siblings.
void SceneObject::KeepAcrossLoads() {
  SceneObject* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  Scene& kept = GetEngine().KeptScene();
  if (root->scene_ == &kept) return;
  GetEngine().NoteStructureChange();
  auto owned = root->scene_->ReleaseRoot(*root);
  // AdoptRoot does not update scene pointers, so the subtree is switched over first.
  root->MoveToScene(kept);
  kept.AdoptRoot(std::move(owned));
}

void SceneObject::MoveToScene(Scene& scene) {
  scene_ = &scene;
  // Every object stores its own scene pointer, so the change must reach the whole subtree.
  for (auto& child : children_) child->MoveToScene(scene);
}

}  // namespace platform
