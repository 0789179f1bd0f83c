#pragma once

#include <cstdint>

namespace platform {

// Game time as the frame loop advances it. Game logic reads time only from here.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;

  float DeltaTime() const { return static_cast<float>(deltaTime_); }
  float FixedDeltaTime() const { return kFixedStep; }
  double TimeSinceStart() const { return time_; }
  double FixedTime() const { return fixedTime_; }
  std::uint64_t FrameCount() const { return frameCount_; }
  std::uint64_t FixedStepCount() const { return fixedStepCount_; }

  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  // Frame loop only.
  void BeginFrame(double seconds) {
    deltaTime_ = seconds;
    time_ += seconds;
    ++frameCount_;
  }
  // True while another fixed step is due for the time the frames have reached.
  bool FixedStepDue() const { return fixedTime_ + kFixedStep <= time_ + 1e-9; }
  void BeginFixedStep() {
    fixedTime_ += kFixedStep;
    ++fixedStepCount_;
  }
  // After a long stall the loop drops fixed steps rather than spiral.
  void SkipFixedStepsTo(double time) { fixedTime_ = time; }

 private:
  double time_ = 0;
  double deltaTime_ = 0;
  double fixedTime_ = 0;
  std::uint64_t frameCount_ = 0;
  std::uint64_t fixedStepCount_ = 0;
  int targetFrameRate_ = -1;
};

}  // namespace platform
