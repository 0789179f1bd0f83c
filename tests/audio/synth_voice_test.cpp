/*
 * Checks the parts of the voice synthesiser on signals computed in the tests: note names, the
 * envelope, the oscillator, the low-pass filter, loop closing and last a whole rendered glide. The
 * tests measure properties of the samples, such as peak, mean, edge count and the gap between a
 * loop's two ends, and allow a tolerance where an exact waveform would tie them to one
 * implementation. No state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "audio/synth/loop_seam.h"
#include "audio/synth/low_pass.h"
#include "audio/synth/note_name.h"
#include "audio/synth/oscillator.h"
#include "audio/synth/pcm_buffer.h"
#include "audio/synth/voice_renderer.h"

namespace skarnwell {
namespace {

struct NoteCase {
  const char* name;
  std::optional<float> hz;
};

TEST(SynthNoteName, GivesEqualTemperedFrequencies) {
  const NoteCase cases[] = {
      {"A4", 440.0f},       {"C4", 261.626f},       {"D#4", 311.127f},    {"Eb4", 311.127f},
      {"Bb3", 233.082f},    {"C0", 16.352f},        {"B8", 7902.13f},     {"H4", std::nullopt},
      {"C9", std::nullopt}, {"C", std::nullopt},    {"C#", std::nullopt}, {"Cx4", std::nullopt},
      {"c4", std::nullopt}, {"C#44", std::nullopt},
  };
  for (const NoteCase& c : cases) {
    const auto hz = NoteFrequency(c.name);
    // Stops here on a mismatch, because the comparison below reads both optionals and relies on
    // the two being filled together.
    ASSERT_EQ(hz.has_value(), c.hz.has_value()) << c.name;
    if (hz) {
      // The tolerance is relative: 0.044 Hz at A4, far below the six per cent between neighbouring
      // semitones.
      EXPECT_NEAR(*hz, *c.hz, *c.hz * 1e-4f) << c.name;
    }
  }
}

TEST(SynthEnvelope, StartsAndEndsSilentEvenWhenTheNoteIsShorterThanItsStages) {
  // The three timings add up to 0.35 s, so the lengths 0.2 and 0.05 leave no room for them to run
  // in full.
  const Envelope envelope{0.05f, 0.1f, 0.6f, 0.2f};
  for (float length : {1.0f, 0.2f, 0.05f}) {
    EXPECT_EQ(envelope.LevelAt(0, length), 0) << length;
    EXPECT_NEAR(envelope.LevelAt(length - 1e-5f, length), 0, 1e-3f) << length;
    for (float t = 0; t < length; t += 0.001f) {
      EXPECT_LE(envelope.LevelAt(t, length), 1.0f);
      EXPECT_GE(envelope.LevelAt(t, length), 0.0f);
    }
  }
  EXPECT_FLOAT_EQ(envelope.LevelAt(0.5f, 1), 0.6f);  // sustaining
}

TEST(SynthOscillator, EveryWaveStaysInRangeAndCentredOnZero) {
  for (Waveform wave :
       {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Noise}) {
    Oscillator oscillator(wave, 0.5f, 7);
    double sum = 0;
    float peak = 0;
    constexpr int kFrames = PcmBuffer::kSampleRate;
    for (int i = 0; i < kFrames; ++i) {
      const float s = oscillator.Next(441);  // a whole number of cycles per second
      sum += s;
      peak = std::max(peak, std::fabs(s));
    }
    EXPECT_LE(peak, 1.0f) << static_cast<int>(wave);
    EXPECT_GT(peak, 0.9f) << static_cast<int>(wave);
    // Over whole cycles the periodic waves cancel out; noise does so only on average, hence the
    // tolerance.
    EXPECT_NEAR(sum / kFrames, 0, 0.02) << static_cast<int>(wave);
  }
}

float FilteredAmplitude(float cutoff, double hz) {
  LowPass filter(cutoff);
  float peak = 0;
  for (int i = 0; i < PcmBuffer::kSampleRate / 10; ++i) {
    const float s = filter.Next(
        static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / PcmBuffer::kSampleRate)));
    // Only the second half of the 0.1 s counts, so the filter's start from rest can't raise the
    // peak.
    if (i > PcmBuffer::kSampleRate / 20) peak = std::max(peak, std::fabs(s));  // settled
  }
  return peak;
}

TEST(SynthLowPass, PassesLowTonesAndSoftensHighOnes) {
  EXPECT_GT(FilteredAmplitude(1000, 100), 0.95f);
  EXPECT_LT(FilteredAmplitude(1000, 8000), 0.2f);
}

TEST(SynthLoopSeam, ClosesAToneThatDoesNotFitTheLoopWholeCycles) {
  const std::size_t frames = 20000;
  std::vector<float> rendered(frames + 2000);
  for (std::size_t i = 0; i < rendered.size(); ++i) {
    // The phase after 20000 frames is 742 radians, about 118.09 cycles, and the 0.3 lifts the tone
    // by 0.15, so the raw first sample would fail the check on the front.
    rendered[i] = 0.5f * static_cast<float>(std::sin(0.0371 * static_cast<double>(i)) + 0.3);
  }
  const auto loop = CloseLoop(rendered, frames);
  ASSERT_EQ(loop.size(), frames);
  EXPECT_LT(std::fabs(loop.front()), 0.02f);
  EXPECT_LT(std::fabs(loop.back()), 0.02f);
  EXPECT_LT(std::fabs(loop.front() - loop.back()), 0.03f);
}

TEST(SynthVoiceRenderer, GlidesFromTheStartToTheEndPitch) {
  VoiceParams params;
  params.wave = Waveform::Square;
  const auto samples = VoiceRenderer(params, 1).Render(PitchPlan{{200}, 800}, 44100, false);
  // Count rising edges in the first and last tenth: about 4x more at the end.
  const auto edges = [&](std::size_t from) {
    int count = 0;
    for (std::size_t i = from + 1; i < from + 4410; ++i)
      count += samples[i - 1] < 0 && samples[i] > 0;
    return count;
  };
  EXPECT_NEAR(edges(0), 20 * 1.07, 3);        // the average of 200..229 Hz over 0.1 s
  // Starting at 39689, the count reads up to sample 44098, just inside the 44100 rendered.
  EXPECT_NEAR(edges(44100 - 4411), 76.5, 4);  // 696..800 Hz
}

}  // namespace
}  // namespace skarnwell
