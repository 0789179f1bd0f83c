#pragma once

#include <ostream>

namespace platform::sdl {
class MixerBackend;
}

namespace skarnwell {

// Gives the mixer the sound effects of data/sounds and the music tracks of data/music under their
// clip names, each rendered when the mixer first plays it (tracks on another thread). Data errors
// are reported and skipped: the game then plays those names silently.
void RegisterSynthesisedAudio(platform::sdl::MixerBackend& mixer, std::ostream& err);

}  // namespace skarnwell
