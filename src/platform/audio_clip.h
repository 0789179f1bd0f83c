#pragma once

#include <string>

namespace platform {

// Lets a mixer route music and sound effects to separate buses, and tools tell them apart.
enum class AudioCategory { Effect, Music };

// A piece of sound the game can play. Only its name and length matter to game logic; the mixer
// finds the samples through the handle.
struct AudioClip {
  std::string name;
  float length = 0;       // seconds at pitch 1
  int sampleHandle = -1;  // -1: no samples loaded
};

}  // namespace platform
