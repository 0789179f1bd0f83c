#pragma once

#include <optional>
#include <string>
#include <vector>

#include "audio/synth/definition_text.h"
#include "audio/synth/voice_params.h"

namespace skarnwell {

// The lines that describe a voice, shared by sound blocks and music instruments:
//   wave sine|square [duty]|triangle|saw|noise   envelope A D S R   vibrato HZ DEPTH
//   tremolo HZ DEPTH   noise MIX   lowpass HZ   volume V
class VoiceKeys {
 public:
  static bool Handles(const std::string& key);
  // An error message, or nothing once the line is applied to `voice`.
  static std::optional<std::string> Apply(const DefinitionLine& line, VoiceParams& voice);

  static constexpr float kMaxVolume = 0.9f;

 private:
  static std::optional<std::string> ApplyWave(const DefinitionLine& line, VoiceParams& voice);
  static std::optional<std::string> ApplyEnvelope(const std::vector<float>& values,
                                                  VoiceParams& voice);
  static std::optional<std::string> ApplyPair(const std::string& key,
                                              const std::vector<float>& values, VoiceParams& voice);
  static std::optional<std::string> ApplySingle(const std::string& key, float value,
                                                VoiceParams& voice);
};

// The numbers after the key word, or nothing if there are not exactly `count` valid ones.
std::optional<std::vector<float>> NumbersAfterKey(const DefinitionLine& line, std::size_t count);

}  // namespace skarnwell
