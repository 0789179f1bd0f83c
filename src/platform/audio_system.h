#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_clip.h"

namespace platform {

class DebugLog;

// How a source asks the mixer to start a clip.
struct AudioPlayRequest {
  AudioCategory category = AudioCategory::Effect;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  float delay = 0;  // seconds after `time` the clip becomes audible
  double time = 0;  // game time of the request
};

// What a real mixer implements. Sources are told apart by the ids the audio system hands out.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Play(int sourceId, const AudioClip& clip, const AudioPlayRequest& request) = 0;
  virtual void Stop(int sourceId, double time) = 0;
  virtual void SetVolume(int sourceId, float volume, double time) = 0;
};

enum class AudioEventKind { Play, Stop, Volume };

struct AudioEvent {
  AudioEventKind kind;
  std::string clipName;
  AudioCategory category;
  double time;
  float delay;
  float volume;
  int sourceId;
};

// Makes no sound; keeps what would have been heard, for tests and the simulation command.
class NullAudioBackend : public AudioBackend {
 public:
  void Play(int sourceId, const AudioClip& clip, const AudioPlayRequest& request) override;
  void Stop(int sourceId, double time) override;
  void SetVolume(int sourceId, float volume, double time) override;

  const std::vector<AudioEvent>& Events() const { return events_; }
  // Names of the sound effects started since `cursor`; moves the cursor to the end.
  std::vector<std::string> PlayedSince(std::size_t& cursor) const;
  void Clear() { events_.clear(); }

 private:
  struct SourceState {
    std::string clipName;
    AudioCategory category;
    float volume;
  };
  void Record(AudioEventKind kind, int sourceId, double time, float delay);

  std::vector<AudioEvent> events_;
  std::map<int, SourceState> sources_;  // what each source last played
};

// The engine's audio service: the clip registry and the mixer behind the sources.
class AudioSystem {
 public:
  explicit AudioSystem(DebugLog& log);

  // A name already registered keeps its first clip, so scenes can register their sounds on
  // every load. Pointers stay valid for the life of the audio system.
  const AudioClip* AddClip(AudioClip clip);
  const AudioClip* FindClip(std::string_view name) const;

  AudioBackend& Backend() { return *backend_; }
  // nullptr is ignored.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  // The recording backend, or nullptr when a real mixer is in place.
  NullAudioBackend* Recorder() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

  int NewSourceId() { return ++lastSourceId_; }

 private:
  DebugLog& log_;
  std::deque<AudioClip> clips_;  // a deque keeps element addresses as it grows
  std::unique_ptr<AudioBackend> backend_;
  int lastSourceId_ = 0;
};

}  // namespace platform
