/*
 * Holds the clip registry and a mixer that only records. Play files a clip's name, category and
 * volume under the source id; Stop and SetVolume receive just the id, so Record fills in the rest
 * of their events from what Play filed. An id that has not played yet therefore gives events with
 * an empty clip name.
 */
#include "platform/audio_system.h"

#include <algorithm>

#include "platform/debug_log.h"

namespace platform {

void NullAudioBackend::Play(int sourceId, const AudioClip& clip, const AudioPlayRequest& request) {
  sources_[sourceId] = {clip.name, request.category, request.volume};
  Record(AudioEventKind::Play, sourceId, request.time, request.delay);
}

void NullAudioBackend::Stop(int sourceId, double time) {
  Record(AudioEventKind::Stop, sourceId, time, 0);
}

void NullAudioBackend::SetVolume(int sourceId, float volume, double time) {
  // Stored before Record runs, because the event takes its volume from this state.
  sources_[sourceId].volume = volume;
  Record(AudioEventKind::Volume, sourceId, time, 0);
}

void NullAudioBackend::Record(AudioEventKind kind, int sourceId, double time, float delay) {
  const SourceState& state = sources_[sourceId];
  events_.push_back({kind, state.clipName, state.category, time, delay, state.volume, sourceId});
}

std::vector<std::string> NullAudioBackend::PlayedSince(std::size_t& cursor) const {
  std::vector<std::string> names;
  // Clear can leave a cursor past the end: with cursor 5 and 2 events the loop starts at 2,
  // returns no names and the cursor becomes 2.
  for (std::size_t i = std::min(cursor, events_.size()); i < events_.size(); ++i) {
    const AudioEvent& event = events_[i];
    if (event.kind == AudioEventKind::Play && event.category == AudioCategory::Effect) {
      names.push_back(event.clipName);
    }
  }
  cursor = events_.size();
  return names;
}

AudioSystem::AudioSystem(DebugLog& log)
    : log_(log), backend_(std::make_unique<NullAudioBackend>()) {}

const AudioClip* AudioSystem::AddClip(AudioClip clip) {
  if (clip.name.empty()) {
    log_.Warning("AudioSystem: a clip needs a name");
    return nullptr;
  }
  if (const AudioClip* known = FindClip(clip.name)) {
    if (known->length != clip.length) {
      log_.Warning("AudioSystem: clip \"" + clip.name + "\" already registered; keeping the first");
    }
    return known;
  }
  // A negative length would put a source's end time before its start, so it is stored as 0.
  clip.length = std::max(clip.length, 0.0f);
  clips_.push_back(std::move(clip));
  return &clips_.back();
}

const AudioClip* AudioSystem::FindClip(std::string_view name) const {
  for (const AudioClip& clip : clips_) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // The old backend is destroyed here, and with it its events and any pointer got from Recorder.
  if (backend != nullptr) backend_ = std::move(backend);
}

}  // namespace platform
