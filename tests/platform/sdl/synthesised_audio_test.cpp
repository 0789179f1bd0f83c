#include "app/synthesised_audio.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <sstream>
#include <string>

#include "audio/sound_catalogue.h"
#include "platform/sdl/mixer_backend.h"
#include "platform/sdl/sdl_test_support.h"

namespace {

// The window's mixer (the app wires it at start-up) gets a synthesised clip for every sound and
// track the game plays.
TEST(SynthesisedAudio, EveryNameTheGamePlaysHasSamplesInTheMixer) {
  sdl_test::UseHeadlessDrivers();
  ASSERT_EQ(SDL_Init(0), 0);
  std::ostringstream err;
  {
    auto mixer = platform::sdl::MixerBackend::Open(err);
    ASSERT_NE(mixer, nullptr) << err.str();
    skarnwell::RegisterSynthesisedAudio(*mixer, err);
    EXPECT_EQ(err.str(), "") << "the data files load cleanly";
    auto expectAll = [&](const auto& list) {
      for (const auto& entry : list) {
        EXPECT_TRUE(mixer->HasSamples(std::string(entry.name))) << entry.name;
      }
    };
    expectAll(skarnwell::kOneShotSounds);
    expectAll(skarnwell::kSoundLoops);
    expectAll(skarnwell::kSoundsOnce);
    for (const auto& track : skarnwell::kMusicTracks) {
      const std::string name(track.name);
      EXPECT_FALSE(mixer->HasSamples(name)) << name << " waits until it plays";
      mixer->Play(1, platform::AudioClip{name, track.length}, platform::AudioPlayRequest{});
      EXPECT_TRUE(mixer->HasSamples(name)) << name;
    }
  }
  SDL_Quit();
}

}  // namespace
