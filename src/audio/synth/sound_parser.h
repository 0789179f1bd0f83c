#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/synth/definition_text.h"
#include "audio/synth/sound_definition.h"

namespace skarnwell {

// Reads `sound NAME ... end` blocks (see docs/sound.md). Bad lines are reported as
// `file:line: message` and the whole file is refused.
class SoundParser {
 public:
  SoundParser(std::string file, std::vector<std::string>& errors)
      : errors_(std::move(file), errors) {}

  std::optional<std::vector<SoundDefinition>> Parse(std::string_view text);

 private:
  void Line(const DefinitionLine& line);
  void Begin(const DefinitionLine& line);
  void Finish(const DefinitionLine& line);
  void BodyLine(const DefinitionLine& line);
  std::optional<std::string> ApplySoundKey(const DefinitionLine& line);
  std::optional<std::string> ApplyPitch(const DefinitionLine& line);
  std::optional<std::string> ApplyNotes(const DefinitionLine& line);
  std::optional<std::string> Check() const;

  ErrorSink errors_;
  std::vector<SoundDefinition> sounds_;
  std::optional<SoundDefinition> open_;
};

}  // namespace skarnwell
