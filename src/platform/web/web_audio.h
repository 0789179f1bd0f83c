#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_system.h"

namespace platform::web {

// A clip's samples in the making: an effect comes whole at once, a song a slice at a time, as
// a frame can afford it (there is no thread to render on in a page).
class ClipRender {
 public:
  virtual ~ClipRender() = default;
  virtual bool Done() const = 0;
  // Appends up to `frames` more mono samples, -1..1.
  virtual void Next(std::size_t frames, std::vector<float>& samples) = 0;
};

// The engine's audio for the page: what the sources ask for is written down as lines for the
// page's script, which plays them with WebAudio; the samples are made here, when a clip first
// plays, and handed over once made.
class WebAudio : public AudioBackend {
 public:
  static constexpr int kSampleRate = 44100;
  // Song frames rendered per game frame: a minute of music is ready in a few seconds.
  static constexpr std::size_t kFramesPerUpdate = kSampleRate / 4;
  // nullptr: the clip has no samples and plays nothing.
  using ClipSource = std::function<std::unique_ptr<ClipRender>(const std::string& clipName)>;

  explicit WebAudio(ClipSource source) : source_(std::move(source)) {}

  void Play(int sourceId, const AudioClip& clip, const AudioPlayRequest& request) override;
  void Stop(int sourceId, double time) override;
  void SetVolume(int sourceId, float volume, double time) override;

  // Renders the next slice of every clip being made; call once a frame.
  void Update();
  // The lines written since the last TakeEvents:
  //   play SOURCE CLIP VOLUME PITCH LOOP DELAY | stop SOURCE | volume SOURCE VOLUME
  std::string TakeEvents();
  // The clip's samples once all are made; nullptr before (or when it has none).
  const std::vector<float>* ReadySamples(const std::string& clipName) const;

 private:
  struct Clip {
    std::vector<float> samples;
    std::unique_ptr<ClipRender> render;  // null once done
  };
  Clip* Find(const std::string& clipName);

  ClipSource source_;
  std::map<std::string, Clip> clips_;
  std::string events_;
};

}  // namespace platform::web
