/*
 * Reads sound blocks line by line into open_ and moves each to sounds_ at its 'end'. A setting's
 * own range is checked as it arrives; rules that span several settings wait for Check, since the
 * lines may come in any order. An error does not stop the reading, so one pass can report several.
 * Sounds and errors stay in the parser, so each file needs a fresh one.
 */
#include "audio/synth/sound_parser.h"

#include <algorithm>

#include "audio/synth/note_name.h"
#include "audio/synth/voice_keys.h"

namespace skarnwell {

std::optional<std::vector<SoundDefinition>> SoundParser::Parse(std::string_view text) {
  int lastLine = 0;
  for (const DefinitionLine& line : SplitDefinitionLines(text)) {
    Line(line);
    lastLine = line.number;
  }
  if (open_) errors_.Report(lastLine, "sound '" + open_->name + "' has no 'end'");
  if (errors_.Failed()) return std::nullopt;
  return sounds_;
}

void SoundParser::Line(const DefinitionLine& line) {
  const std::string& key = line.words[0];
  if (key == "sound") {
    Begin(line);
  } else if (key == "end") {
    Finish(line);
  } else if (!open_) {
    errors_.Report(line.number, "'" + key + "' outside a sound block");
  } else {
    BodyLine(line);
  }
}

void SoundParser::Begin(const DefinitionLine& line) {
  // The unfinished block is reported and dropped, so the lines that follow go to the new sound.
  if (open_) errors_.Report(line.number, "sound '" + open_->name + "' has no 'end'");
  open_.reset();
  if (line.words.size() != 2) {
    errors_.Report(line.number, "'sound' needs exactly one name");
    return;
  }
  const auto same = [&](const SoundDefinition& s) { return s.name == line.words[1]; };
  // Only finished blocks are compared. A repeated name still opens its block, so its lines are
  // checked too.
  if (std::ranges::any_of(sounds_, same)) {
    errors_.Report(line.number, "sound '" + line.words[1] + "' is defined twice");
  }
  open_ = SoundDefinition{line.words[1], line.number, 0, false, {}, {}};
}

void SoundParser::Finish(const DefinitionLine& line) {
  if (!open_) {
    errors_.Report(line.number, "'end' without a sound");
    return;
  }
  if (const auto error = Check()) {
    errors_.Report(line.number, "sound '" + open_->name + "': " + *error);
  }
  // Stored even if Check failed, so a later block with the same name is still caught; Parse
  // withholds the list anyway.
  sounds_.push_back(std::move(*open_));
  open_.reset();
}

void SoundParser::BodyLine(const DefinitionLine& line) {
  const auto error = VoiceKeys::Handles(line.words[0]) ? VoiceKeys::Apply(line, open_->voice)
                                                       : ApplySoundKey(line);
  if (error) errors_.Report(line.number, *error);
}

std::optional<std::string> SoundParser::ApplySoundKey(const DefinitionLine& line) {
  const std::string& key = line.words[0];
  if (key == "pitch") return ApplyPitch(line);
  if (key == "notes") return ApplyNotes(line);
  if (key == "loop") {
    if (line.words.size() != 1) return "'loop' takes no values";
    open_->loop = true;
    return std::nullopt;
  }
  if (key != "length") return "unknown key '" + key + "'";
  const auto values = NumbersAfterKey(line, 1);
  if (!values || (*values)[0] <= 0 || (*values)[0] > 10) {
    return "'length' needs seconds above 0 and at most 10";
  }
  open_->length = (*values)[0];
  return std::nullopt;
}

std::optional<std::string> SoundParser::ApplyPitch(const DefinitionLine& line) {
  // Two words mean a start alone; otherwise there must be exactly two numbers, so a bare 'pitch'
  // or one with three is refused.
  const auto values = line.words.size() == 2 ? NumbersAfterKey(line, 1) : NumbersAfterKey(line, 2);
  if (!values) return "'pitch' needs a start and an optional end frequency in Hz";
  for (float hz : *values) {
    if (hz < 20 || hz > 12000) return "pitch must be between 20 and 12000 Hz";
  }
  // An end of 0 means none was given, which no accepted value can be mistaken for. The whole plan
  // is replaced, so the last 'pitch' or 'notes' line wins.
  open_->pitch = PitchPlan{{(*values)[0]}, values->size() == 2 ? (*values)[1] : 0};
  return std::nullopt;
}

std::optional<std::string> SoundParser::ApplyNotes(const DefinitionLine& line) {
  if (line.words.size() < 2) return "'notes' needs at least one note";
  PitchPlan plan;
  for (std::size_t i = 1; i < line.words.size(); ++i) {
    const auto hz = NoteFrequency(line.words[i]);
    if (!hz) return "unknown note '" + line.words[i] + "'";
    plan.stepsHz.push_back(*hz);
  }
  // Set only once every note is known, so a bad one leaves the earlier plan alone.
  open_->pitch = plan;
  return std::nullopt;
}

std::optional<std::string> SoundParser::Check() const {
  if (open_->length <= 0) return "needs a 'length'";
  if (open_->pitch.stepsHz.empty() && open_->voice.wave != Waveform::Noise) {
    return "needs 'pitch' or 'notes'";
  }
  if (!open_->pitch.stepsHz.empty() && open_->voice.wave == Waveform::Noise) {
    return "a noise wave has no pitch";
  }
  const Envelope& e = open_->voice.envelope;
  // Sustain is a level, not a time, so it is left out. Attack 0.1, decay 0.2 and release 0.3 do
  // not fit in a length of 0.5.
  if (!open_->loop && e.attack + e.decay + e.release > open_->length) {
    return "envelope is longer than the sound";
  }
  return std::nullopt;
}

}  // namespace skarnwell
