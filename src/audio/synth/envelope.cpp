#include "audio/synth/envelope.h"

namespace skarnwell {

float Envelope::LevelAt(float t, float length) const {
  if (t < 0 || t >= length) return 0;
  float level = sustain;
  if (t < attack) {
    level = t / attack;
  } else if (t < attack + decay) {
    level = 1 - (1 - sustain) * (t - attack) / decay;
  }
  // A ramp rather than a separate stage, so notes shorter than attack + release still end at zero.
  const float untilEnd = length - t;
  if (untilEnd < release) level *= untilEnd / release;
  return level;
}

}  // namespace skarnwell
