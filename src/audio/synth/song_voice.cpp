/*
 * Adds up a voice's length in beats, rests included.
 */
#include "audio/synth/song.h"

namespace skarnwell {

float SongVoice::Beats() const {
  float beats = 0;
  for (const SongNote& note : notes) beats += note.beats;
  return beats;
}

}  // namespace skarnwell
