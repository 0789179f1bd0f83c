#pragma once

#include <cstdint>
#include <functional>
#include <future>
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
  // Every clip is mono, so a mono mix loses nothing and halves the memory the chunks take;
  // SDL spreads it over the device's speakers.
  static constexpr int kChannels = 1;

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
  // Keeps the samples themselves when the device plays them as they are (no second copy of a
  // minute of music while it is registered).
  void RegisterSamples(const std::string& clipName, std::vector<std::int16_t>&& samples,
                       int sampleRate = kSampleRate);
  bool HasSamples(const std::string& clipName) const { return chunks_.count(clipName) != 0; }
  // Samples that another thread is still making: mono 16-bit at kSampleRate (made with
  // ToSamples16 on that thread, so the floats never wait in memory beside the chunk).
  using FutureSamples = std::future<std::vector<std::int16_t>>;
  static std::vector<std::int16_t> ToSamples16(const float* samples, std::size_t count);
  // Asked for a clip's samples the first time it plays without any, so clips are made only when
  // wanted. It may call RegisterSamples at once, or return a future: the clip then starts (late)
  // in the Update that finds the samples ready. An invalid future means there are none.
  using SampleSource = std::function<FutureSamples(const std::string& clipName)>;
  void SetSampleSource(SampleSource source) { sampleSource_ = std::move(source); }
  bool IsPending(const std::string& clipName) const { return pending_.count(clipName) != 0; }
  // Waits for every clip still being made and registers it: for tools and tests that need the
  // samples now. Update does the same without waiting.
  void AwaitPendingSamples();

  void Play(int sourceId, const AudioClip& clip, const AudioPlayRequest& request) override;
  void Stop(int sourceId, double time) override;
  void SetVolume(int sourceId, float volume, double time) override;

  // Starts the delayed clips whose time has come; call once a frame with the game time.
  void Update(double gameTime);

  // The mixer channel a source plays on, or -1 when it never played.
  int ChannelOf(int sourceId) const;

 private:
  // A chunk with the bytes it plays, already in the device's format, and the copies made for
  // other pitches (by thousandths), made when first played.
  struct Samples {
    std::vector<std::uint8_t> bytes;  // converted for the device, or
    std::vector<std::int16_t> as16;   // kept as given when the device plays them so
    const void* Data() const {
      return as16.empty() ? static_cast<const void*>(bytes.data()) : as16.data();
    }
    std::size_t Length() const {
      return as16.empty() ? bytes.size() : as16.size() * sizeof(std::int16_t);
    }
    Mix_Chunk* chunk = nullptr;
    std::map<int, std::unique_ptr<Samples>> pitched;
  };

  // A clip waiting for its start time or for its samples.
  struct Delayed {
    int sourceId;
    std::string clipName;
    bool loop;
    float pitch;
    double startTime;
  };

  MixerBackend() = default;
  void Start(int channel, Samples& samples, float pitch, bool loop);
  Mix_Chunk* ChunkAtPitch(Samples& samples, float pitch);
  int ChannelFor(int sourceId);
  void Forget(const std::string& clipName);
  void Keep(const std::string& clipName, std::unique_ptr<Samples> entry);
  // False when the clip has no samples and none are coming.
  bool EnsureSamples(const std::string& clipName);
  void CollectPending(bool wait);

  std::map<std::string, std::unique_ptr<Samples>> chunks_;
  SampleSource sampleSource_;
  std::map<std::string, FutureSamples> pending_;
  std::map<int, int> channels_;  // source id -> channel
  std::vector<Delayed> delayed_;
};

}  // namespace platform::sdl
