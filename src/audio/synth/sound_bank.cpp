/*
 * Keeps sound definitions by name and turns them into samples, either cached in rendered_ or
 * handed over fresh. Both ways go through SynthesiseDefinition, and a name must be loaded before
 * either can find it.
 */
#include "audio/synth/sound_bank.h"

#include <algorithm>

#include "audio/synth/loop_seam.h"
#include "audio/synth/sound_parser.h"
#include "audio/synth/voice_renderer.h"

namespace skarnwell {

namespace {
constexpr double kLoopOverlapSeconds = 0.1;
}

std::uint32_t SeedFromName(const std::string& name) {
  // 32-bit FNV-1a, wrapping modulo 2^32. Unlike std::hash, it gives the same value with every
  // standard library.
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hash;
}

bool SoundBank::Load(const std::string& path, std::vector<std::string>& errors) {
  const auto text = ReadTextFile(path);
  if (!text) {
    errors.push_back(path + ":1: cannot read the file");
    return false;
  }
  const auto sounds = SoundParser(path, errors).Parse(*text);
  if (!sounds) return false;
  ErrorSink sink(path, errors);
  for (const SoundDefinition& sound : *sounds) {
    if (definitions_.contains(sound.name))
      sink.Report(sound.line, "'" + sound.name + "' is already loaded");
  }
  // The whole file is checked before the first sound is stored, so a clash on the last one leaves
  // the bank as it was.
  if (sink.Failed()) return false;
  for (const SoundDefinition& sound : *sounds) definitions_[sound.name] = sound;
  return true;
}

const PcmBuffer* SoundBank::Render(const std::string& name) {
  if (const auto done = rendered_.find(name); done != rendered_.end()) return &done->second;
  const SoundDefinition* sound = Find(name);
  if (!sound) return nullptr;
  // A std::map never moves its elements, so pointers given out earlier stay valid as more sounds
  // are rendered.
  return &rendered_.emplace(name, SynthesiseDefinition(*sound)).first->second;
}

std::optional<PcmBuffer> SoundBank::Synthesise(const std::string& name) const {
  const SoundDefinition* sound = Find(name);
  if (!sound) return std::nullopt;
  return SynthesiseDefinition(*sound);
}

const SoundDefinition* SoundBank::Find(const std::string& name) const {
  const auto found = definitions_.find(name);
  return found == definitions_.end() ? nullptr : &found->second;
}

std::vector<std::string> SoundBank::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : definitions_) names.push_back(entry.first);
  return names;
}

PcmBuffer SoundBank::SynthesiseDefinition(const SoundDefinition& sound) {
  const VoiceRenderer voice(sound.voice, SeedFromName(sound.name));
  const std::size_t frames = PcmBuffer::FramesFor(sound.length);
  if (!sound.loop) return PcmBuffer(voice.Render(sound.pitch, frames, true));
  // A quarter of the sound, at most 0.1 s: 0.2 s is 8820 frames and gets 2205 extra, while 1 s
  // gets 4410.
  const std::size_t overlap = std::min(frames / 4, PcmBuffer::FramesFor(kLoopOverlapSeconds));
  return PcmBuffer(CloseLoop(voice.Render(sound.pitch, frames + overlap, false), frames));
}

}  // namespace skarnwell
