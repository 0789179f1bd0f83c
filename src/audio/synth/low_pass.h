#pragma once

namespace skarnwell {

// A one-pole low-pass: takes the edge off squares and noise. Its output is a running average of
// its input, so it never raises the peak.
class LowPass {
 public:
  explicit LowPass(float cutoffHz);

  float Next(float input);

 private:
  float alpha_ = 1;
  float state_ = 0;
};

}  // namespace skarnwell
