#pragma once

#include <string>

#include "audio/synth/pcm_buffer.h"

namespace skarnwell {

// Writes a 16-bit mono WAV file, for listening to what the synthesiser makes.
bool WriteWav(const std::string& path, const PcmBuffer& buffer);

}  // namespace skarnwell
