#pragma once

namespace platform {

class Engine;
class SceneObject;

// Anything attached to a scene object: behaviours, sprite renderers, animation players, widgets.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& Owner() const { return *owner_; }
  Engine& GetEngine() const;

 private:
  friend class SceneObject;
  SceneObject* owner_ = nullptr;
};

}  // namespace platform
