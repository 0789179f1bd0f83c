/*
 * Checks that a ParticleEmitter counts particles as rate times the game time spent playing, and
 * that none are added while it is stopped, disabled or inactive. Each test gets one emitter on an
 * object in the engine's active scene, changes its state and runs the engine for whole seconds.
 */
#include "platform/particle_emitter.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/scene_object.h"

namespace platform {
namespace {

class ParticleEmitterTest : public ::testing::Test {
 protected:
  Engine engine_;
  // Initialised through engine_, so it must be declared after it.
  ParticleEmitter& emitter_ =
      engine_.ActiveScene().CreateObject("Dust").AddComponent<ParticleEmitter>();
};

TEST_F(ParticleEmitterTest, EmitsRateTimesPlayedTime) {
  emitter_.SetEmissionRate(10);
  engine_.RunFor(1);
  EXPECT_EQ(emitter_.EmittedCount(), 0u);  // not playing yet

  emitter_.Play();
  EXPECT_TRUE(emitter_.IsPlaying());
  engine_.RunFor(1);
  EXPECT_EQ(emitter_.EmittedCount(), 10u);

  emitter_.Stop();
  engine_.RunFor(1);
  EXPECT_EQ(emitter_.EmittedCount(), 10u);

  emitter_.SetEmissionRate(2.5f);
  emitter_.Play();
  engine_.RunFor(1);
  // The count carries on across Stop and Play: 10 + 2.5 = 12.5, reported as 12.
  EXPECT_EQ(emitter_.EmittedCount(), 12u);  // 2.5 more, whole particles only
}

TEST_F(ParticleEmitterTest, DisabledOrInactiveEmitterEmitsNothing) {
  emitter_.Play();
  emitter_.SetEnabled(false);
  engine_.RunFor(1);
  emitter_.SetEnabled(true);
  emitter_.Owner().SetActive(false);
  engine_.RunFor(1);
  EXPECT_EQ(emitter_.EmittedCount(), 0u);
  // Disabling and deactivating suspend emission without ending play.
  EXPECT_TRUE(emitter_.IsPlaying());
}

TEST_F(ParticleEmitterTest, NegativeRateCountsAsZero) {
  emitter_.SetEmissionRate(-5);
  EXPECT_FLOAT_EQ(emitter_.EmissionRate(), 0);
}

}  // namespace
}  // namespace platform
