#pragma once

#include <ostream>

namespace platform::sdl {
class MixerBackend;
}

namespace skarnwell {

// Renders every sound effect of data/sounds and every music track of data/music and hands the
// samples to the mixer under their clip names. Data errors are reported and skipped: the game
// then plays those names silently.
void RegisterSynthesisedAudio(platform::sdl::MixerBackend& mixer, std::ostream& err);

}  // namespace skarnwell
