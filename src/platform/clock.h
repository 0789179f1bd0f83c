#pragma once

#include <chrono>

namespace platform {

// Where frames get their length from.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds that the next frame advances game time by.
  virtual double NextFrameSeconds() = 0;
};

// Frames of exactly 1/60 s: tests and tools run the game faster than real time, the same every run.
class VirtualClock : public Clock {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  double NextFrameSeconds() override { return kFrameSeconds; }
};

// Wall time between frames, for the window. A stall (debugger, dragged window) counts as 0.1 s
// so the game does not leap ahead.
class RealClock : public Clock {
 public:
  static constexpr double kLongestFrame = 0.1;
  double NextFrameSeconds() override;

 private:
  std::chrono::steady_clock::time_point last_{};
  bool started_ = false;
};

}  // namespace platform
