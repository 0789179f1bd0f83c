#pragma once

namespace platform {
class Engine;
// Placeholder: the interface toolkit is being written.
class EventSystem {
 public:
  explicit EventSystem(Engine& engine) : engine_(engine) {}

 private:
  [[maybe_unused]] Engine& engine_;
};
}  // namespace platform
