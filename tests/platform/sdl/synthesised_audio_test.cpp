/*
 * Plays every name in the sound catalogue through the real mixer backend on SDL's dummy audio
 * driver and checks when its samples exist. Sounds and loops are ready once Play returns, while
 * music stays pending and is awaited at the end.
 */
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
    // The inner scope destroys the mixer before SDL_Quit shuts SDL down.
    auto mixer = platform::sdl::MixerBackend::Open(err);
    ASSERT_NE(mixer, nullptr) << err.str();
    skarnwell::RegisterSynthesisedAudio(*mixer, err);
    EXPECT_EQ(err.str(), "") << "the data files load cleanly";
    int source = 0;
    auto play = [&](const std::string& name, double seconds) {
      mixer->Play(++source, platform::AudioClip{name, static_cast<float>(seconds)},
                  platform::AudioPlayRequest{});
    };
    // Takes any list whose entries have `name` and `length`. A name repeated within or across
    // these lists would fail the first check, as its samples would already exist.
    auto expectAll = [&](const auto& list) {
      for (const auto& entry : list) {
        const std::string name(entry.name);
        EXPECT_FALSE(mixer->HasSamples(name)) << name << " is made only when it first plays";
        play(name, entry.length);
        EXPECT_TRUE(mixer->HasSamples(name)) << name << " is ready as it first plays";
      }
    };
    expectAll(skarnwell::kOneShotSounds);
    expectAll(skarnwell::kSoundLoops);
    expectAll(skarnwell::kSoundsOnce);
    for (const auto& track : skarnwell::kMusicTracks) {
      const std::string name(track.name);
      play(name, track.length);
      EXPECT_TRUE(mixer->IsPending(name)) << name << " renders on another thread";
    }
    // Without this wait the checks below would race the rendering.
    mixer->AwaitPendingSamples();
    for (const auto& track : skarnwell::kMusicTracks) {
      EXPECT_TRUE(mixer->HasSamples(std::string(track.name))) << track.name;
    }
  }
  SDL_Quit();
}

}  // namespace
