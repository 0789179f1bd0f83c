#pragma once

#include <cstdint>

#include "platform/behaviour.h"

namespace platform {

// Emits particles at a steady rate while playing. The count is exact game time × rate, not
// random, so tests and the renderer see the same number every run.
class ParticleEmitter : public Behaviour {
 public:
  float EmissionRate() const { return emissionRate_; }
  // Particles per second; negative rates count as 0.
  void SetEmissionRate(float perSecond) { emissionRate_ = perSecond > 0 ? perSecond : 0; }

  // Emission starts with the frame after the call; playing again while playing changes nothing.
  void Play();
  // The count so far stays.
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  // Particles emitted since the emitter was made, over all plays.
  std::uint64_t EmittedCount() const;

  void Update() override;

 private:
  float emissionRate_ = 10;
  bool playing_ = false;
  std::uint64_t playFrame_ = 0;
  double emitted_ = 0;  // fractional: a slow rate emits its first particle after a while
};

}  // namespace platform
