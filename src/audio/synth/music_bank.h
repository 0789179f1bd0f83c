#pragma once

#include <map>
#include <string>
#include <vector>

#include "audio/synth/pcm_buffer.h"
#include "audio/synth/song.h"

namespace skarnwell {

// The game's music: one file per track, named after the track ("Skarnwell_Area_01.txt"),
// rendered on first use and kept.
class MusicBank {
 public:
  // Adds one track; on any error nothing is added and false is returned.
  bool Load(const std::string& path, std::vector<std::string>& errors);
  // Every `.txt` file of the folder, in name order; false if any was refused.
  bool LoadFolder(const std::string& folder, std::vector<std::string>& errors);
  // Nullptr for an unknown track. The buffer lives as long as the bank.
  const PcmBuffer* Render(const std::string& name);

  const Song* Find(const std::string& name) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Song> songs_;
  std::map<std::string, PcmBuffer> rendered_;
};

}  // namespace skarnwell
