#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/synth/definition_text.h"
#include "audio/synth/song.h"

namespace skarnwell {

// Reads a music file (see docs/sound.md): tempo, length, fade, `instrument NAME ... end` and
// `voice INSTRUMENT ... end` blocks. Errors are `file:line: message`; any refuses the file.
class MusicParser {
 public:
  MusicParser(std::string file, std::vector<std::string>& errors)
      : errors_(std::move(file), errors) {}

  std::optional<Song> Parse(std::string_view text);

 private:
  enum class Block { None, Instrument, Voice };

  void Line(const DefinitionLine& line);
  void TopLine(const DefinitionLine& line);
  void Open(const DefinitionLine& line);
  void Close(const DefinitionLine& line);
  void InstrumentLine(const DefinitionLine& line);
  void VoiceLine(const DefinitionLine& line);
  std::optional<std::string> ApplySetting(const DefinitionLine& line);
  void CheckSong(int lastLine);
  void CheckVoices();

  ErrorSink errors_;
  Song song_;
  Block block_ = Block::None;
  std::string instrument_;
};

// "C4", "D#4:2", "r:0.5": a note or rest with its length in beats (1 if left out).
std::optional<SongNote> ParseSongNote(const std::string& word);

}  // namespace skarnwell
