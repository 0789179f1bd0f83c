#pragma once

#include <memory>

namespace platform {

class SceneObject;

// A reference to a scene object that reads as null once the object is destroyed, so a pointer
// kept across frames (hovered widget, navigation target) is never followed into freed memory.
// The first handle to an object attaches a small tracker component to it.
class ObjectHandle {
 public:
  ObjectHandle() = default;
  explicit ObjectHandle(SceneObject* object);

  // nullptr once Destroy() was called on the object (even before it is removed) or it is gone.
  SceneObject* Get() const;
  // True while the object is still in memory, destroy requested or not.
  bool IsAllocated() const { return slot_ != nullptr && *slot_ != nullptr; }
  void Reset() { slot_.reset(); }

 private:
  std::shared_ptr<SceneObject*> slot_;
};

}  // namespace platform
