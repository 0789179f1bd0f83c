/*
 * Checks one line of voice settings and writes it into a VoiceParams. Apply works out how many
 * numbers the key needs and passes them to the method for that count; 'wave' goes its own way
 * because a word follows it. Callers must ask Handles first, since Apply treats a key it does not
 * know as 'volume'.
 */
#include "audio/synth/voice_keys.h"

#include <array>
#include <utility>

namespace skarnwell {

namespace {

// The words accepted after 'wave'; a waveform without an entry here cannot be chosen.
constexpr std::array<std::pair<const char*, Waveform>, 5> kWaves{{
    {"sine", Waveform::Sine},
    {"square", Waveform::Square},
    {"triangle", Waveform::Triangle},
    {"saw", Waveform::Saw},
    {"noise", Waveform::Noise},
}};

bool InUnit(float value) {
  return value >= 0 && value <= 1;
}

}  // namespace

std::optional<std::vector<float>> NumbersAfterKey(const DefinitionLine& line, std::size_t count) {
  // The key itself is the extra word. One word too many, or one that is not a number, refuses the
  // whole line.
  if (line.words.size() != count + 1) return std::nullopt;
  std::vector<float> values;
  for (std::size_t i = 1; i < line.words.size(); ++i) {
    const auto value = ParseNumber(line.words[i]);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

bool VoiceKeys::Handles(const std::string& key) {
  // Keep in step with Apply: SoundParser reports a key missing here as unknown, and one added here
  // without its own branch would set the volume.
  for (const char* known :
       {"wave", "envelope", "vibrato", "tremolo", "noise", "lowpass", "volume"}) {
    if (key == known) return true;
  }
  return false;
}

std::optional<std::string> VoiceKeys::Apply(const DefinitionLine& line, VoiceParams& voice) {
  const std::string& key = line.words[0];
  if (key == "wave") return ApplyWave(line, voice);
  // The count also picks the method below: 4 is the envelope, 2 a rate and depth, 1 a single
  // value.
  const std::size_t count = key == "envelope" ? 4 : (key == "vibrato" || key == "tremolo" ? 2 : 1);
  const auto values = NumbersAfterKey(line, count);
  if (!values) return "'" + key + "' needs " + std::to_string(count) + " number(s)";
  if (count == 4) return ApplyEnvelope(*values, voice);
  if (count == 2) return ApplyPair(key, *values, voice);
  return ApplySingle(key, (*values)[0], voice);
}

std::optional<std::string> VoiceKeys::ApplyWave(const DefinitionLine& line, VoiceParams& voice) {
  if (line.words.size() < 2 || line.words.size() > 3) return "'wave' needs a wave name";
  for (const auto& [name, wave] : kWaves) {
    if (line.words[1] != name) continue;
    voice.wave = wave;
    // With no duty on the line, the voice keeps the one it has.
    if (line.words.size() == 2) return std::nullopt;
    const auto duty = ParseNumber(line.words[2]);
    // Tested before the duty's value, so "saw x" is told that saw takes no duty rather than that x
    // is out of range.
    if (wave != Waveform::Square) return "only a square wave takes a duty";
    // Both ends are excluded because a duty of 0 or 1 would hold the square wave at one level for
    // the whole cycle.
    if (!duty || *duty <= 0 || *duty >= 1) return "duty must be between 0 and 1";
    voice.duty = *duty;
    return std::nullopt;
  }
  return "unknown wave '" + line.words[1] + "'";
}

std::optional<std::string> VoiceKeys::ApplyEnvelope(const std::vector<float>& values,
                                                    VoiceParams& voice) {
  // The order is attack, decay, sustain, release; index 2 is a level and has its own test.
  if (values[0] < 0 || values[1] < 0 || values[3] < 0) return "envelope times must not be negative";
  if (!InUnit(values[2])) return "envelope sustain must be between 0 and 1";
  // A release of zero would end on a step: the click we are here to avoid.
  if (values[3] < 0.002f) return "envelope release must be at least 0.002 s";
  voice.envelope = Envelope{values[0], values[1], values[2], values[3]};
  return std::nullopt;
}

std::optional<std::string> VoiceKeys::ApplyPair(const std::string& key,
                                                const std::vector<float>& values,
                                                VoiceParams& voice) {
  // Both values are checked before either is stored, so a refused line changes nothing.
  if (values[0] < 0 || values[0] > 50) return "'" + key + "' rate must be between 0 and 50 Hz";
  if (!InUnit(values[1])) return "'" + key + "' depth must be between 0 and 1";
  if (key == "vibrato") {
    voice.vibratoRate = values[0];
    voice.vibratoDepth = values[1];
  } else {
    voice.tremoloRate = values[0];
    voice.tremoloDepth = values[1];
  }
  return std::nullopt;
}

std::optional<std::string> VoiceKeys::ApplySingle(const std::string& key, float value,
                                                  VoiceParams& voice) {
  if (key == "noise") {
    if (!InUnit(value)) return "noise mix must be between 0 and 1";
    voice.noiseMix = value;
  } else if (key == "lowpass") {
    if (value < 20 || value > 20000) return "lowpass must be between 20 and 20000 Hz";
    voice.lowpassHz = value;
  } else {
    // The message spells out kMaxVolume, so the two must change together.
    if (value <= 0 || value > kMaxVolume) return "volume must be above 0 and at most 0.9";
    voice.volume = value;
  }
  return std::nullopt;
}

}  // namespace skarnwell
