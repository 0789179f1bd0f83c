#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "audio/synth/pcm_buffer.h"
#include "audio/synth/sound_definition.h"

namespace skarnwell {

// The game's sound effects: definitions from sound files, rendered on first use and kept.
class SoundBank {
 public:
  // Adds the file's sounds; on any error nothing is added and false is returned.
  bool Load(const std::string& path, std::vector<std::string>& errors);
  // Nullptr for an unknown name. The buffer lives as long as the bank.
  const PcmBuffer* Render(const std::string& name);
  // Renders without keeping a copy, for callers that store the samples themselves.
  std::optional<PcmBuffer> Synthesise(const std::string& name) const;

  const SoundDefinition* Find(const std::string& name) const;
  std::vector<std::string> Names() const;

 private:
  static PcmBuffer SynthesiseDefinition(const SoundDefinition& sound);

  std::map<std::string, SoundDefinition> definitions_;
  std::map<std::string, PcmBuffer> rendered_;
};

// Seeds the noise from the name, so two sounds never share their noise and a sound is the same
// on every run.
std::uint32_t SeedFromName(const std::string& name);

}  // namespace skarnwell
