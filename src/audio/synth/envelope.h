#pragma once

namespace skarnwell {

// Attack, decay and release in seconds; sustain is a level in [0, 1].
struct Envelope {
  float attack = 0.01f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.1f;

  // Level at time t of a sound lasting `length` seconds; the release ends exactly at the end, so
  // every one-shot finishes on silence.
  float LevelAt(float t, float length) const;
};

}  // namespace skarnwell
