#pragma once

#include "audio/synth/envelope.h"

namespace skarnwell {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// How one synth voice sounds, shared by sound effects and music instruments.
struct VoiceParams {
  Waveform wave = Waveform::Sine;
  float duty = 0.5f;  // square only: fraction of the period spent high
  Envelope envelope;
  float vibratoRate = 0;   // Hz
  float vibratoDepth = 0;  // fraction of the pitch
  float tremoloRate = 0;   // Hz
  float tremoloDepth = 0;  // fraction of the level
  float noiseMix = 0;      // 0: pure tone, 1: pure noise
  float lowpassHz = 0;     // 0: no filter
  float volume = 0.5f;
};

}  // namespace skarnwell
