#pragma once

namespace platform {

// Components that react to the pointer implement this; the event system delivers to the
// first handler found on the target object or, failing that, its nearest ancestor.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerDown() {}
  virtual void OnPointerClick() {}
};

}  // namespace platform
