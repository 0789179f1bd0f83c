#pragma once

namespace platform {

// Components that react to the pointer implement this. The event system delivers to every handler
// on the target object or, when it has none, on its nearest ancestor that has some.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerDown() {}
  virtual void OnPointerClick() {}
};

}  // namespace platform
