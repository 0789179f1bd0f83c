#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/audio_system.h"

struct Mix_Chunk;

namespace platform::sdl {

// Plays the engine's audio through SDL_mixer: one mixer channel per audio source, so a source
// that starts a new clip cuts its old one, and volume changes apply to what is playing.
class MixerBackend : public AudioBackend {
 public:
  static constexpr int kSampleRate = 44100;

  // nullptr (after saying why on `err`) when there is no audio device: the game runs silent.
  static std::unique_ptr<MixerBackend> Open(std::ostream& err);
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;
  ~MixerBackend() override;

  // Mono samples for a clip name; -1..1 floats or 16-bit integers. A name registered again
  // takes the new samples. Clips without samples play nothing.
  void RegisterSamples(const std::string& clipName, const float* samples, std::size_t count,
                       int sampleRate = kSampleRate);
  void RegisterSamples(const std::string& clipName, const std::int16_t* samples, std::size_t count,
                       int sampleRate = kSampleRate);
  bool HasSamples(const std::string& clipName) const { return chunks_.count(clipName) != 0; }
  // Asked for a clip's samples the first time it plays without any (the game renders long
  // clips, such as music, only when they are wanted); it may call RegisterSamples.
  void SetSampleSource(std::function<void(const std::string& clipName)> source) {
    sampleSource_ = std::move(source);
  }

  void Play(int sourceId, const AudioClip& clip, const AudioPlayRequest& request) override;
  void Stop(int sourceId, double time) override;
  void SetVolume(int sourceId, float volume, double time) override;

  // Starts the delayed clips whose time has come; call once a frame with the game time.
  void Update(double gameTime);

  // The mixer channel a source plays on, or -1 when it never played.
  int ChannelOf(int sourceId) const;

 private:
  // A chunk with the bytes it plays, already in the device's format.
  struct Samples {
    std::vector<std::uint8_t> bytes;
    Mix_Chunk* chunk = nullptr;
  };

  // A clip asked for with a delay, waiting for its start time.
  struct Delayed {
    int sourceId;
    Mix_Chunk* chunk;
    bool loop;
    double startTime;
  };

  MixerBackend() = default;
  void Start(int channel, Mix_Chunk* chunk, bool loop);
  int ChannelFor(int sourceId);
  void Forget(const std::string& clipName);

  std::map<std::string, std::unique_ptr<Samples>> chunks_;
  std::function<void(const std::string&)> sampleSource_;
  std::map<int, int> channels_;  // source id -> channel
  std::vector<Delayed> delayed_;
};

}  // namespace platform::sdl
