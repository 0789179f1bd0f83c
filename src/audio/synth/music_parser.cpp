/*
 * Builds a song from definition lines, keeping track of whether it is at the top level or inside
 * an instrument or voice block. Each line goes to the handler for the current block, and "end"
 * returns to the top level. Errors are collected rather than stopping the parse, so one pass can
 * report several. Checks that need the whole song run after the last line, and a song is returned
 * only if nothing was reported.
 */
#include "audio/synth/music_parser.h"

#include <cmath>

#include "audio/synth/note_name.h"
#include "audio/synth/voice_keys.h"

namespace skarnwell {

// Reads a pitch with an optional length in beats: "A4:1.5" is split at the colon into "A4" and
// 1.5, and "r:2" is a rest of two beats. Without a colon the whole word is the pitch and the note
// keeps its default length. A rest returns before hz is set.
std::optional<SongNote> ParseSongNote(const std::string& word) {
  const auto colon = word.find(':');
  const std::string pitch = word.substr(0, colon);
  SongNote note;
  if (colon != std::string::npos) {
    const auto beats = ParseNumber(word.substr(colon + 1));
    if (!beats || *beats <= 0 || *beats > 64) return std::nullopt;
    note.beats = *beats;
  }
  if (pitch == "r") return note;
  const auto hz = NoteFrequency(pitch);
  if (!hz) return std::nullopt;
  note.hz = *hz;
  return note;
}

// The song is built up in a member that is not reset here, so each text needs a parser of its own.
std::optional<Song> MusicParser::Parse(std::string_view text) {
  int lastLine = 0;
  for (const DefinitionLine& line : SplitDefinitionLines(text)) {
    Line(line);
    lastLine = line.number;
  }
  CheckSong(lastLine);
  if (errors_.Failed()) return std::nullopt;
  return song_;
}

void MusicParser::Line(const DefinitionLine& line) {
  // Tested before the block state, so "end" cannot serve as a key or a note inside a block.
  if (line.words[0] == "end") {
    Close(line);
  } else if (block_ == Block::Instrument) {
    InstrumentLine(line);
  } else if (block_ == Block::Voice) {
    VoiceLine(line);
  } else {
    TopLine(line);
  }
}

void MusicParser::TopLine(const DefinitionLine& line) {
  if (line.words[0] == "instrument" || line.words[0] == "voice") {
    Open(line);
  } else if (const auto error = ApplySetting(line)) {
    errors_.Report(line.number, *error);
  }
}

// Opens the block even after reporting an error, so that the lines inside it are still read as
// block content and not reported as unknown top-level keys.
void MusicParser::Open(const DefinitionLine& line) {
  const std::string& key = line.words[0];
  if (line.words.size() != 2) {
    errors_.Report(line.number, "'" + key + "' needs exactly one name");
  }
  const std::string name = line.words.size() > 1 ? line.words[1] : "";
  if (key == "voice") {
    // An instrument has to be defined above the first voice that uses it.
    if (!song_.instruments.contains(name)) {
      errors_.Report(line.number, "unknown instrument '" + name + "'");
    }
    song_.voices.push_back(SongVoice{name, line.number, {}});
    block_ = Block::Voice;
    return;
  }
  if (song_.instruments.contains(name)) {
    errors_.Report(line.number, "instrument '" + name + "' is defined twice");
  }
  song_.instruments[name] = VoiceParams{};
  instrument_ = name;
  block_ = Block::Instrument;
}

void MusicParser::Close(const DefinitionLine& line) {
  if (block_ == Block::None) errors_.Report(line.number, "'end' without a block");
  // The list has a last voice here, because Open adds one before it sets Block::Voice.
  if (block_ == Block::Voice && song_.voices.back().notes.empty()) {
    errors_.Report(line.number, "voice has no notes");
  }
  block_ = Block::None;
}

void MusicParser::InstrumentLine(const DefinitionLine& line) {
  if (!VoiceKeys::Handles(line.words[0])) {
    errors_.Report(line.number, "unknown instrument key '" + line.words[0] + "'");
  } else if (const auto error = VoiceKeys::Apply(line, song_.instruments[instrument_])) {
    errors_.Report(line.number, *error);
  }
}

void MusicParser::VoiceLine(const DefinitionLine& line) {
  for (const std::string& word : line.words) {
    const auto note = ParseSongNote(word);
    if (!note) {
      errors_.Report(line.number, "bad note '" + word + "'");
      // Only the bad word is dropped; the rest of the line is still checked.
      continue;
    }
    song_.voices.back().notes.push_back(*note);
  }
}

// Returns the error text, or nullopt when the setting was stored. A refused value leaves the
// song's earlier one in place.
std::optional<std::string> MusicParser::ApplySetting(const DefinitionLine& line) {
  const std::string& key = line.words[0];
  if (key == "fade") {
    const auto values = NumbersAfterKey(line, 2);
    if (!values || (*values)[0] < 0 || (*values)[1] < 0)
      return "'fade' needs two seconds, in and out";
    song_.fadeIn = (*values)[0];
    song_.fadeOut = (*values)[1];
    return std::nullopt;
  }
  if (key != "tempo" && key != "length") return "unknown key '" + key + "'";
  const auto values = NumbersAfterKey(line, 1);
  if (key == "tempo") {
    if (!values || (*values)[0] < 20 || (*values)[0] > 300) return "tempo must be 20 to 300 bpm";
    song_.tempo = (*values)[0];
  } else {
    if (!values || (*values)[0] <= 0 || (*values)[0] > 600) return "length must be 0 to 600 s";
    song_.length = (*values)[0];
  }
  return std::nullopt;
}

void MusicParser::CheckSong(int lastLine) {
  if (block_ != Block::None) errors_.Report(lastLine, "block has no 'end'");
  // ApplySetting stores only positive tempos and lengths, so zero or less here means that none was
  // accepted.
  if (song_.tempo <= 0) errors_.Report(lastLine, "needs a 'tempo'");
  if (song_.length <= 0) errors_.Report(lastLine, "needs a 'length'");
  if (song_.fadeIn + song_.fadeOut > song_.length) {
    errors_.Report(lastLine, "fades are longer than the track");
  }
  if (song_.voices.empty()) errors_.Report(lastLine, "needs at least one voice");
  CheckVoices();
}

void MusicParser::CheckVoices() {
  float volume = 0;
  for (const SongVoice& voice : song_.voices) {
    // The tolerance absorbs rounded decimals: three notes of 0.3333 beats pass against a voice of
    // 1 beat, while three of 0.33 miss it by 0.01 and are reported.
    if (std::fabs(voice.Beats() - song_.voices[0].Beats()) > 1e-3f) {
      errors_.Report(voice.line, "voice lasts " + std::to_string(voice.Beats()) +
                                     " beats, the first one " +
                                     std::to_string(song_.voices[0].Beats()));
    }
    const auto instrument = song_.instruments.find(voice.instrument);
    // Counted once per voice, not per instrument: two voices sharing an instrument of volume 0.4
    // add 0.8. An unknown instrument is skipped, as Open has already reported it.
    if (instrument != song_.instruments.end()) volume += instrument->second.volume;
  }
  // Each voice plays one note at a time, so the sum of volumes bounds the mix.
  if (volume > VoiceKeys::kMaxVolume + 1e-4f) {
    errors_.Report(song_.voices.back().line, "voice volumes add up to more than 0.9");
  }
}

}  // namespace skarnwell
