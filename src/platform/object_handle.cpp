#include "platform/object_handle.h"

#include "platform/component.h"
#include "platform/scene_object.h"

namespace platform {

namespace {

// Shares a slot with every handle to its object and empties it when the object is freed. A plain
// component: it gets no engine calls, and its destructor runs whether or not the object ever
// became active.
class LifetimeTracker : public Component {
 public:
  explicit LifetimeTracker(SceneObject* object) : slot_(std::make_shared<SceneObject*>(object)) {}
  ~LifetimeTracker() override { *slot_ = nullptr; }

  const std::shared_ptr<SceneObject*>& Slot() const { return slot_; }

 private:
  std::shared_ptr<SceneObject*> slot_;
};

}  // namespace

ObjectHandle::ObjectHandle(SceneObject* object) {
  if (object == nullptr || object->IsDestroyed()) return;
  auto* tracker = object->GetComponent<LifetimeTracker>();
  if (tracker == nullptr) tracker = &object->AddComponent<LifetimeTracker>(object);
  slot_ = tracker->Slot();
}

SceneObject* ObjectHandle::Get() const {
  if (!IsAllocated()) return nullptr;
  SceneObject* object = *slot_;
  return object->IsDestroyed() ? nullptr : object;
}

}  // namespace platform
