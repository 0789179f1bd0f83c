#include "platform/sdl/mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::sdl {

namespace {

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Converts mono 16-bit samples to whatever the opened device plays.
std::vector<std::uint8_t> ToDeviceFormat(const std::int16_t* samples, std::size_t count,
                                         int sampleRate) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0) return {};
  SDL_AudioCVT convert;
  if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, 1, sampleRate, format, static_cast<Uint8>(channels),
                        rate) < 0) {
    return {};
  }
  const std::size_t length = count * sizeof(std::int16_t);
  std::vector<std::uint8_t> bytes(length * static_cast<std::size_t>(std::max(convert.len_mult, 1)));
  std::memcpy(bytes.data(), samples, length);
  convert.buf = bytes.data();
  convert.len = static_cast<int>(length);
  if (convert.needed != 0 && SDL_ConvertAudio(&convert) != 0) return {};
  bytes.resize(convert.needed != 0 ? static_cast<std::size_t>(convert.len_cvt) : length);
  return bytes;
}

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open(std::ostream& err) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    err << "no sound: cannot open an audio device (" << SDL_GetError() << ")\n";
    return nullptr;
  }
  return std::unique_ptr<MixerBackend>(new MixerBackend());
}

MixerBackend::~MixerBackend() {
  Mix_HaltChannel(-1);
  for (auto& [name, samples] : chunks_) Mix_FreeChunk(samples->chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerBackend::RegisterSamples(const std::string& clipName, const float* samples,
                                   std::size_t count, int sampleRate) {
  std::vector<std::int16_t> whole(count);
  for (std::size_t i = 0; i < count; ++i) {
    whole[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767));
  }
  RegisterSamples(clipName, whole.data(), count, sampleRate);
}

void MixerBackend::RegisterSamples(const std::string& clipName, const std::int16_t* samples,
                                   std::size_t count, int sampleRate) {
  Forget(clipName);
  auto entry = std::make_unique<Samples>();
  entry->bytes = ToDeviceFormat(samples, count, sampleRate);
  if (entry->bytes.empty()) return;
  entry->chunk = Mix_QuickLoad_RAW(entry->bytes.data(), static_cast<Uint32>(entry->bytes.size()));
  if (entry->chunk != nullptr) chunks_[clipName] = std::move(entry);
}

void MixerBackend::Forget(const std::string& clipName) {
  auto found = chunks_.find(clipName);
  if (found == chunks_.end()) return;
  // A channel still playing the old chunk would read freed bytes.
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
    if (Mix_GetChunk(channel) == found->second->chunk) Mix_HaltChannel(channel);
  }
  Mix_Chunk* old = found->second->chunk;
  std::erase_if(delayed_, [old](const Delayed& entry) { return entry.chunk == old; });
  Mix_FreeChunk(old);
  chunks_.erase(found);
}

int MixerBackend::ChannelFor(int sourceId) {
  if (auto found = channels_.find(sourceId); found != channels_.end()) return found->second;
  const int channel = static_cast<int>(channels_.size());
  if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 8);
  channels_[sourceId] = channel;
  return channel;
}

int MixerBackend::ChannelOf(int sourceId) const {
  auto found = channels_.find(sourceId);
  return found != channels_.end() ? found->second : -1;
}

void MixerBackend::Play(int sourceId, const AudioClip& clip, const AudioPlayRequest& request) {
  const int channel = ChannelFor(sourceId);
  Stop(sourceId, request.time);
  Mix_Volume(channel, MixerVolume(request.volume));
  auto found = chunks_.find(clip.name);
  if (found == chunks_.end() && sampleSource_) {
    sampleSource_(clip.name);
    found = chunks_.find(clip.name);
  }
  if (found == chunks_.end()) return;
  if (request.delay > 0) {
    delayed_.push_back(
        {sourceId, found->second->chunk, request.loop, request.time + request.delay});
    return;
  }
  Start(channel, found->second->chunk, request.loop);
}

void MixerBackend::Start(int channel, Mix_Chunk* chunk, bool loop) {
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void MixerBackend::Update(double gameTime) {
  std::vector<Delayed> due;
  std::erase_if(delayed_, [&](const Delayed& entry) {
    if (entry.startTime > gameTime) return false;
    due.push_back(entry);
    return true;
  });
  for (const Delayed& entry : due) Start(ChannelFor(entry.sourceId), entry.chunk, entry.loop);
}

void MixerBackend::Stop(int sourceId, double) {
  std::erase_if(delayed_, [sourceId](const Delayed& entry) { return entry.sourceId == sourceId; });
  const int channel = ChannelOf(sourceId);
  if (channel >= 0) Mix_HaltChannel(channel);
}

void MixerBackend::SetVolume(int sourceId, float volume, double) {
  Mix_Volume(ChannelFor(sourceId), MixerVolume(volume));
}

}  // namespace platform::sdl
