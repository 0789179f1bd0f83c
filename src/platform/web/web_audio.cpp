/*
 * Turns the engine's audio calls into text lines and renders the clips they name. Play starts a
 * clip's render, Update advances it, and ReadySamples gives out the samples once the render is
 * gone. TakeEvents hands over the lines separately, so a play line can arrive before its samples
 * are ready.
 */
#include "platform/web/web_audio.h"

#include <cstdio>

namespace platform::web {

WebAudio::Clip* WebAudio::Find(const std::string& clipName) {
  auto found = clips_.find(clipName);
  if (found == clips_.end()) {
    Clip clip;
    // A null render is stored too, so the source is asked once per clip name.
    clip.render = source_ ? source_(clipName) : nullptr;
    found = clips_.emplace(clipName, std::move(clip)).first;
  }
  return &found->second;
}

void WebAudio::Play(int sourceId, const AudioClip& clip, const AudioPlayRequest& request) {
  Find(clip.name);
  char line[256];
  std::snprintf(line, sizeof line, "play %d %s %.4f %.4f %d %.4f\n", sourceId, clip.name.c_str(),
                request.volume, request.pitch, request.loop ? 1 : 0, request.delay);
  events_ += line;
}

void WebAudio::Stop(int sourceId, double) {
  events_ += "stop " + std::to_string(sourceId) + "\n";
}

void WebAudio::SetVolume(int sourceId, float volume, double) {
  char line[64];
  std::snprintf(line, sizeof line, "volume %d %.4f\n", sourceId, volume);
  events_ += line;
}

void WebAudio::Update() {
  for (auto& [name, clip] : clips_) {
    if (clip.render == nullptr) continue;
    // At 11025 frames a call, a minute of sound at 44100 Hz takes 240 updates.
    clip.render->Next(kFramesPerUpdate, clip.samples);
    // Dropping the finished render is what lets ReadySamples return the clip.
    if (clip.render->Done()) clip.render.reset();
  }
}

std::string WebAudio::TakeEvents() {
  std::string taken;
  taken.swap(events_);
  return taken;
}

const std::vector<float>* WebAudio::ReadySamples(const std::string& clipName) const {
  auto found = clips_.find(clipName);
  if (found == clips_.end() || found->second.render != nullptr) return nullptr;
  return found->second.samples.empty() ? nullptr : &found->second.samples;
}

}  // namespace platform::web
