/*
 * Turns registered samples into SDL_mixer chunks in the device's format and plays them by clip
 * name. Play cuts what its source was playing, then either starts a chunk at once or queues the
 * clip in delayed_ when it has a delay or its samples are still being made. Update moves finished
 * samples from pending_ into chunks_ and then starts the queued clips that are due. A chunk only
 * points at bytes owned by its Samples entry, so channels must be halted and chunks freed before
 * an entry goes away.
 */
#include "platform/sdl/mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/sdl/quiet_standard_error.h"

namespace platform::sdl {

namespace {

int MixerVolume(float volume) {
  // MIX_MAX_VOLUME is 128, so 0.5 gives 64; values outside 0..1 are clamped.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Audio in one layout, converted to the opened device's; empty when SDL cannot.
struct AudioLayout {
  SDL_AudioFormat format;
  Uint8 channels;
  int rate;
};

std::optional<AudioLayout> DeviceLayout() {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  // Zero means that the mixer is not open.
  if (Mix_QuerySpec(&rate, &format, &channels) == 0) return std::nullopt;
  return AudioLayout{format, static_cast<Uint8>(channels), rate};
}

std::vector<std::uint8_t> ToDevice(const void* data, std::size_t length, AudioLayout from,
                                   AudioLayout device) {
  SDL_AudioCVT convert;
  if (SDL_BuildAudioCVT(&convert, from.format, from.channels, from.rate, device.format,
                        device.channels, device.rate) < 0) {
    return {};
  }
  // SDL converts in place, so the buffer needs room for the largest intermediate size, len_mult
  // times the input. The result may be shorter; len_cvt gives its true length for the resize
  // below.
  std::vector<std::uint8_t> bytes(length * static_cast<std::size_t>(std::max(convert.len_mult, 1)));
  std::memcpy(bytes.data(), data, length);
  convert.buf = bytes.data();
  convert.len = static_cast<int>(length);
  if (convert.needed != 0 && SDL_ConvertAudio(&convert) != 0) return {};
  bytes.resize(convert.needed != 0 ? static_cast<std::size_t>(convert.len_cvt) : length);
  return bytes;
}

// Converts mono 16-bit samples to whatever the opened device plays.
std::vector<std::uint8_t> ToDeviceFormat(const std::int16_t* samples, std::size_t count,
                                         int sampleRate) {
  const auto device = DeviceLayout();
  if (!device) return {};
  return ToDevice(samples, count * sizeof(std::int16_t), {AUDIO_S16SYS, 1, sampleRate}, *device);
}

// The device's bytes played `pitch` times faster: read as if recorded at a higher rate and
// converted back to the device's rate, so pitch and length change together as on tape.
std::vector<std::uint8_t> AtPitch(const void* data, std::size_t length, float pitch) {
  const auto device = DeviceLayout();
  if (!device) return {};
  AudioLayout faster = *device;
  // At pitch 2 a 44100 Hz device's bytes are labelled 88200 Hz; converting them back to 44100
  // leaves about half as many, which play in half the time.
  faster.rate = static_cast<int>(std::lround(device->rate * static_cast<double>(pitch)));
  return ToDevice(data, length, faster, *device);
}

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open(std::ostream& err) {
  bool opened = false;
  {
    // Without a sound card ALSA prints a page of its own errors while SDL looks for one.
    const QuietStandardError quiet;
    // The device may open with another rate or channel count than asked for, so conversions go by
    // DeviceLayout and not by these constants.
    opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kChannels, 1024) == 0;
  }
  if (!opened) {
    err << "no sound: no audio device could be opened, so the game runs silent (" << SDL_GetError()
        << ")\n";
    return nullptr;
  }
  return std::unique_ptr<MixerBackend>(new MixerBackend());
}

MixerBackend::~MixerBackend() {
  pending_.clear();  // waits for clips still being made, which write nothing of ours
  // Channels stop before the chunks are freed, since the mixer reads them from its own thread.
  // Freeing a chunk leaves its bytes alone; they go with chunks_ afterwards.
  Mix_HaltChannel(-1);
  for (auto& [name, samples] : chunks_) {
    Mix_FreeChunk(samples->chunk);
    for (auto& [pitch, copy] : samples->pitched) Mix_FreeChunk(copy->chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::int16_t> MixerBackend::ToSamples16(const float* samples, std::size_t count) {
  std::vector<std::int16_t> whole(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Rounds half away from zero without lround, which is slow over a minute of music.
    const float scaled = std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f;
    // The cast cuts toward zero, so half is added in the sample's own direction: 0.5 scales to
    // 16383.5 and becomes 16384, -0.5 becomes -16384. Full scale is 32767 either way.
    whole[i] = static_cast<std::int16_t>(scaled + (scaled >= 0 ? 0.5f : -0.5f));
  }
  return whole;
}

void MixerBackend::RegisterSamples(const std::string& clipName, const float* samples,
                                   std::size_t count, int sampleRate) {
  RegisterSamples(clipName, ToSamples16(samples, count), sampleRate);
}

void MixerBackend::RegisterSamples(const std::string& clipName, std::vector<std::int16_t>&& samples,
                                   int sampleRate) {
  const auto device = DeviceLayout();
  // The vector can be moved in only if format, channel count and rate all match; otherwise the
  // pointer overload makes a converted copy.
  const bool asTheyAre = device && device->format == AUDIO_S16SYS && device->channels == 1 &&
                         device->rate == sampleRate;
  if (!asTheyAre) {
    RegisterSamples(clipName, samples.data(), samples.size(), sampleRate);
    return;
  }
  Forget(clipName);
  auto entry = std::make_unique<Samples>();
  entry->as16 = std::move(samples);
  Keep(clipName, std::move(entry));
}

void MixerBackend::RegisterSamples(const std::string& clipName, const std::int16_t* samples,
                                   std::size_t count, int sampleRate) {
  // The old clip goes first, even if the new samples then fail to convert. The name is left
  // without samples in that case and does not fall back to the old sound.
  Forget(clipName);
  auto entry = std::make_unique<Samples>();
  entry->bytes = ToDeviceFormat(samples, count, sampleRate);
  Keep(clipName, std::move(entry));
}

void MixerBackend::Keep(const std::string& clipName, std::unique_ptr<Samples> entry) {
  // An empty entry means no samples or a failed conversion; leaving it out keeps HasSamples false.
  if (entry->Length() == 0) return;
  // SDL_mixer only reads the bytes; its API predates const.
  entry->chunk = Mix_QuickLoad_RAW(static_cast<Uint8*>(const_cast<void*>(entry->Data())),
                                   static_cast<Uint32>(entry->Length()));
  if (entry->chunk != nullptr) chunks_[clipName] = std::move(entry);
}

void MixerBackend::Forget(const std::string& clipName) {
  auto found = chunks_.find(clipName);
  if (found == chunks_.end()) return;
  // Pitched copies have buffers of their own and may be playing too, so their chunks are looked
  // for as well.
  std::vector<Mix_Chunk*> chunks{found->second->chunk};
  for (auto& [pitch, copy] : found->second->pitched) chunks.push_back(copy->chunk);
  // A channel still playing an old chunk would read freed bytes.
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
    if (std::ranges::find(chunks, Mix_GetChunk(channel)) != chunks.end()) Mix_HaltChannel(channel);
  }
  for (Mix_Chunk* chunk : chunks) Mix_FreeChunk(chunk);
  chunks_.erase(found);
}

int MixerBackend::ChannelFor(int sourceId) {
  if (auto found = channels_.find(sourceId); found != channels_.end()) return found->second;
  // Channels are numbered in order of first use and stay with their source. With 8 channels
  // allocated, the ninth source gets channel 8 and the mixer grows to 16.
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
  // Stop also drops a start still queued for this source, so an earlier delayed clip cannot cut in
  // later. The volume set next belongs to the channel and holds for a clip that starts in a later
  // Update.
  Stop(sourceId, request.time);
  Mix_Volume(channel, MixerVolume(request.volume));
  if (!EnsureSamples(clip.name)) return;
  auto found = chunks_.find(clip.name);
  // A clip asked for at time 10 with a delay of 0.5 waits for the first Update at 10.5 or later.
  // One without a delay whose samples are pending is queued with its start time already reached.
  if (request.delay > 0 || found == chunks_.end()) {
    delayed_.push_back(
        {sourceId, clip.name, request.loop, request.pitch, request.time + request.delay});
    return;
  }
  Start(channel, *found->second, request.pitch, request.loop);
}

bool MixerBackend::EnsureSamples(const std::string& clipName) {
  // A clip already pending counts as present, so the source is not asked twice while it works.
  if (chunks_.contains(clipName) || pending_.contains(clipName)) return true;
  if (!sampleSource_) return false;
  FutureSamples coming = sampleSource_(clipName);
  if (coming.valid()) pending_.emplace(clipName, std::move(coming));
  // The source may have called RegisterSamples itself and returned an invalid future, so both maps
  // are looked at again.
  return chunks_.contains(clipName) || pending_.contains(clipName);
}

void MixerBackend::CollectPending(bool wait) {
  for (auto entry = pending_.begin(); entry != pending_.end();) {
    FutureSamples& coming = entry->second;
    if (!wait && coming.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++entry;
      continue;
    }
    std::vector<std::int16_t> samples = coming.get();
    // The name is copied because the erase destroys the key it comes from.
    const std::string name = entry->first;
    entry = pending_.erase(entry);
    RegisterSamples(name, std::move(samples));
  }
}

void MixerBackend::AwaitPendingSamples() {
  CollectPending(true);
}

void MixerBackend::Start(int channel, Samples& samples, float pitch, bool loop) {
  // A source at pitch 0 holds its sound: nothing is heard until it plays again.
  if (pitch <= 0) return;
  // The last argument of Mix_PlayChannel counts repeats: -1 loops without end, 0 plays once.
  if (Mix_Chunk* chunk = ChunkAtPitch(samples, pitch))
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

Mix_Chunk* MixerBackend::ChunkAtPitch(Samples& samples, float pitch) {
  // Pitches that round to the same thousandth share one copy: 1.0004 gives 1000 and plays the
  // original chunk, 1.5 gives 1500. A copy that could not be made stays in the map with a null
  // chunk, so it is not tried again and Start plays nothing.
  const int key = static_cast<int>(std::lround(pitch * 1000));
  if (key == 1000) return samples.chunk;
  auto& copy = samples.pitched[key];
  if (copy == nullptr) {
    copy = std::make_unique<Samples>();
    copy->bytes = AtPitch(samples.Data(), samples.Length(), static_cast<float>(key) / 1000);
    if (!copy->bytes.empty()) {
      copy->chunk = Mix_QuickLoad_RAW(copy->bytes.data(), static_cast<Uint32>(copy->bytes.size()));
    }
  }
  return copy->chunk;
}

void MixerBackend::Update(double gameTime) {
  // Collecting first lets samples that have just become ready start in this same frame.
  CollectPending(false);
  std::vector<Delayed> due;
  std::erase_if(delayed_, [&](const Delayed& entry) {
    if (entry.startTime > gameTime || pending_.contains(entry.clipName)) return false;
    due.push_back(entry);
    return true;
  });
  for (const Delayed& entry : due) {
    // A clip forgotten meanwhile (registered anew and then refused) simply does not start.
    if (auto found = chunks_.find(entry.clipName); found != chunks_.end()) {
      Start(ChannelFor(entry.sourceId), *found->second, entry.pitch, entry.loop);
    }
  }
}

void MixerBackend::Stop(int sourceId, double) {
  std::erase_if(delayed_, [sourceId](const Delayed& entry) { return entry.sourceId == sourceId; });
  const int channel = ChannelOf(sourceId);
  // The check matters: Mix_HaltChannel(-1) would silence every source.
  if (channel >= 0) Mix_HaltChannel(channel);
}

void MixerBackend::SetVolume(int sourceId, float volume, double) {
  // ChannelFor gives a real channel even to a source not seen before; -1 would change the volume
  // of all channels.
  Mix_Volume(ChannelFor(sourceId), MixerVolume(volume));
}

}  // namespace platform::sdl
