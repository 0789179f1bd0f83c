/*
 * Checks how clips played for numbered sources reach SDL_mixer's channels. Each test hands the
 * backend samples, directly or through a future, plays clips and then asks SDL_mixer itself what a
 * source's channel is doing. Game time moves only through the numbers given to Update, so delays
 * and late samples are tested without waiting.
 */
#include "platform/sdl/mixer_backend.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <future>
#include <sstream>
#include <vector>

#include "sdl_test_support.h"

namespace {

using platform::AudioClip;
using platform::AudioPlayRequest;
using platform::sdl::MixerBackend;

class SdlMixerTest : public ::testing::Test {
 protected:
  // SDL_Init(0) starts no subsystem, so audio is not yet up when Open is called. A null backend
  // ends the test here and shows what Open wrote to err_.
  void SetUp() override {
    sdl_test::UseHeadlessDrivers();
    ASSERT_EQ(SDL_Init(0), 0);
    mixer_ = MixerBackend::Open(err_);
    ASSERT_NE(mixer_, nullptr) << err_.str();
  }
  void TearDown() override {
    // The backend has to go first: left to the fixture's destructor, it would be destroyed after
    // SDL_Quit.
    mixer_.reset();
    SDL_Quit();
  }

  std::ostringstream err_;
  std::unique_ptr<MixerBackend> mixer_;
};

TEST_F(SdlMixerTest, EachSourcePlaysOnItsOwnChannelAtItsVolume) {
  const std::vector<float> tone(44100, 0.5f);
  mixer_->RegisterSamples("Tone", tone.data(), tone.size());
  AudioPlayRequest request;
  request.volume = 0.5f;
  mixer_->Play(1, AudioClip{"Tone", 1}, request);
  mixer_->Play(2, AudioClip{"Tone", 1}, AudioPlayRequest{});
  const int first = mixer_->ChannelOf(1), second = mixer_->ChannelOf(2);
  ASSERT_NE(first, second);
  EXPECT_EQ(Mix_Playing(first), 1);
  EXPECT_EQ(Mix_Playing(second), 1);
  // Passing -1 reads the volume without changing it. MIX_MAX_VOLUME is 128, so 0.5 gives 64 here
  // and 0.25 gives 32 below.
  EXPECT_EQ(Mix_Volume(first, -1), MIX_MAX_VOLUME / 2);
  mixer_->SetVolume(1, 0.25f, 0);
  EXPECT_EQ(Mix_Volume(first, -1), MIX_MAX_VOLUME / 4);
  mixer_->Stop(1, 0);
  EXPECT_EQ(Mix_Playing(first), 0);
  EXPECT_EQ(Mix_Playing(second), 1) << "stopping one source leaves the others";
}

TEST_F(SdlMixerTest, AClipWithoutSamplesPlaysNothingAndCutsTheSourcesOldClip) {
  const std::vector<std::int16_t> tone(4410, 1000);
  mixer_->RegisterSamples("Tone", tone.data(), tone.size());
  mixer_->Play(1, AudioClip{"Tone", 0.1f}, AudioPlayRequest{});
  mixer_->Play(1, AudioClip{"NotSynthesisedYet", 1}, AudioPlayRequest{});
  EXPECT_FALSE(mixer_->HasSamples("NotSynthesisedYet"));
  EXPECT_EQ(Mix_Playing(mixer_->ChannelOf(1)), 0);
}

TEST_F(SdlMixerTest, ADelayedClipStartsWhenItsGameTimeComes) {
  const std::vector<float> tone(4410, 0.5f);
  mixer_->RegisterSamples("Tone", tone.data(), tone.size());
  AudioPlayRequest request;
  request.delay = 0.2f;
  // The clip is due at 1 + 0.2 = 1.2, between the two updates at 1.1 and 1.25.
  request.time = 1;
  mixer_->Play(3, AudioClip{"Tone", 0.1f}, request);
  const int channel = mixer_->ChannelOf(3);
  mixer_->Update(1.1);
  EXPECT_EQ(Mix_Playing(channel), 0);
  mixer_->Update(1.25);
  EXPECT_EQ(Mix_Playing(channel), 1);
  // The same request is again due at 1.2, so by Update(2) only the stop can have kept it silent.
  mixer_->Play(3, AudioClip{"Tone", 0.1f}, request);
  mixer_->Stop(3, 1);
  mixer_->Update(2);
  EXPECT_EQ(Mix_Playing(channel), 0) << "a stop also cancels a clip still waiting";
}

}  // namespace

TEST_F(SdlMixerTest, AClipMadeOnAnotherThreadStartsInTheUpdateThatFindsItReady) {
  std::promise<std::vector<std::int16_t>> making;
  int asked = 0;
  // An invalid future says that the name is unknown. A promise gives out its future once and
  // throws on a second get_future, so asking twice for Track would also fail here.
  mixer_->SetSampleSource([&](const std::string& name) {
    ++asked;
    return name == "Track" ? making.get_future() : MixerBackend::FutureSamples{};
  });
  mixer_->Play(4, AudioClip{"Track", 1}, AudioPlayRequest{});
  mixer_->Play(5, AudioClip{"Unknown", 1}, AudioPlayRequest{});
  const int channel = mixer_->ChannelOf(4);
  EXPECT_TRUE(mixer_->IsPending("Track"));
  mixer_->Update(0.1);
  EXPECT_EQ(Mix_Playing(channel), 0) << "nothing to play while the samples are being made";
  mixer_->Play(4, AudioClip{"Track", 1}, AudioPlayRequest{});
  EXPECT_EQ(asked, 2) << "a clip being made is not asked for again";
  // The promise is fulfilled by hand, so no real thread or timing decides the result: the future
  // is unready at Update(0.1) and ready at Update(0.2).
  making.set_value(std::vector<std::int16_t>(4410, 8000));
  mixer_->Update(0.2);
  EXPECT_TRUE(mixer_->HasSamples("Track"));
  EXPECT_EQ(Mix_Playing(channel), 1) << "the request waiting for its samples starts";
  EXPECT_FALSE(mixer_->HasSamples("Unknown"));
}

TEST_F(SdlMixerTest, AStopCancelsAClipStillBeingMade) {
  std::promise<std::vector<std::int16_t>> making;
  mixer_->SetSampleSource([&](const std::string&) { return making.get_future(); });
  mixer_->Play(6, AudioClip{"Track", 1}, AudioPlayRequest{});
  // The stop drops the waiting request but not the making of the samples, which the next Update
  // still collects.
  mixer_->Stop(6, 0);
  making.set_value(std::vector<std::int16_t>(4410, 8000));
  mixer_->Update(0.1);
  EXPECT_TRUE(mixer_->HasSamples("Track")) << "the samples are kept for the next play";
  EXPECT_EQ(Mix_Playing(mixer_->ChannelOf(6)), 0);
}

// Played faster, a clip is higher and shorter; at pitch 0 it holds silent.
TEST_F(SdlMixerTest, PitchChangesTheLengthAndZeroHoldsTheSound) {
  const std::vector<float> tone(44100, 0.5f);
  mixer_->RegisterSamples("Tone", tone.data(), tone.size());
  // Gives the bytes of the chunk on the source's channel, or 0 if that channel is not playing.
  // Callers use a different source for each pitch.
  auto lengthAt = [&](int source, float pitch) -> Uint32 {
    AudioPlayRequest request;
    request.pitch = pitch;
    mixer_->Play(source, AudioClip{"Tone", 1}, request);
    Mix_Chunk* chunk = Mix_GetChunk(mixer_->ChannelOf(source));
    return Mix_Playing(mixer_->ChannelOf(source)) != 0 && chunk != nullptr ? chunk->alen : 0;
  };
  const Uint32 normal = lengthAt(1, 1);
  // With a normal length of 0 the two comparisons below would pass on silence.
  ASSERT_GT(normal, 0u);
  // The margin is one percent of the normal length: for 1000 bytes, 490 to 510 pass at pitch 2 and
  // 1990 to 2010 at pitch 0.5.
  EXPECT_NEAR(lengthAt(2, 2), normal / 2.0, normal * 0.01);
  EXPECT_NEAR(lengthAt(3, 0.5f), normal * 2.0, normal * 0.01);
  EXPECT_EQ(lengthAt(4, 0), 0u);
  EXPECT_EQ(lengthAt(5, 2), lengthAt(2, 2)) << "the copy at a pitch is made once";
}
