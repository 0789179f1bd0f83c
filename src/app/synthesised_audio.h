#pragma once

#include <ostream>

namespace platform::sdl {
class MixerBackend;
}

namespace skarnwell {

// Renders every sound effect of data/sounds and hands the samples to the mixer under their clip
// names; the music tracks of data/music are rendered when the mixer first plays them. Data errors
// are reported and skipped: the game then plays those names silently.
void RegisterSynthesisedAudio(platform::sdl::MixerBackend& mixer, std::ostream& err);

}  // namespace skarnwell
