#include "platform/particle_emitter.h"

#include <cmath>

#include "platform/time.h"

namespace platform {

namespace {
// Frame times are floats; 60 frames at 10 per second must make 10 particles, not 9.
constexpr double kCountSlack = 1e-6;
}  // namespace

void ParticleEmitter::Play() {
  if (playing_) return;
  playing_ = true;
  playFrame_ = GetTime().FrameCount();
}

std::uint64_t ParticleEmitter::EmittedCount() const {
  return static_cast<std::uint64_t>(std::floor(emitted_ + kCountSlack));
}

void ParticleEmitter::Update() {
  if (!playing_ || GetTime().FrameCount() == playFrame_) return;
  emitted_ += static_cast<double>(emissionRate_) * GetTime().DeltaTime();
}

}  // namespace platform
