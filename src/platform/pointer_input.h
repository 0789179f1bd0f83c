#pragma once

#include <map>

#include "platform/math.h"
#include "platform/object_handle.h"
#include "platform/touch_input.h"

namespace platform {

class Engine;

// The mouse and the fingers, as any window backend reports them, turned into the engine's
// input: pointer events on the widget under them (hover, press, click, tap) and the touches of
// the frame. Points are screen pixels from the bottom-left corner.
class PointerInput {
 public:
  explicit PointerInput(Engine& engine) : engine_(engine) {}

  // Before the frame's events: fingers lifted last frame are gone, the rest hold still.
  void BeginFrame();
  void MouseMoved(Vector2 point);
  // The left button; a press and release on the same widget click it.
  void MouseButton(Vector2 point, bool down);
  // `finger` is the backend's id for it, never negative.
  void Finger(long long finger, Vector2 point, TouchPhase phase);
  // After the frame's events: the touches, oldest first, into the engine.
  void Publish();

 private:
  // The mouse's slot among the fingers.
  static constexpr long long kMouseFinger = -1;

  void Hover(Vector2 point);
  void MouseTouch(Vector2 point, TouchPhase phase);
  void UpdateTouch(long long finger, Vector2 point, TouchPhase phase);
  void FingerTap(long long finger, Vector2 point, TouchPhase phase);

  Engine& engine_;
  ObjectHandle pressed_;
  std::map<long long, TouchPoint> touches_;
  std::map<long long, ObjectHandle> fingerTargets_;
  std::map<long long, int> touchIds_;
  int nextTouchId_ = 0;
};

}  // namespace platform
