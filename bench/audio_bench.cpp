// What synthesising the game's audio costs: every effect once, and one music track, as the
// window does when they first play.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "audio/synth/music_bank.h"
#include "audio/synth/song_renderer.h"
#include "audio/synth/sound_bank.h"

namespace {

const std::string kData = SKARNWELL_DATA_DIR;

void BM_SynthesiseEveryEffect(benchmark::State& state) {
  std::vector<std::string> errors;
  skarnwell::SoundBank definitions;
  if (!definitions.Load(kData + "/sounds/effects.txt", errors)) {
    state.SkipWithError("effects.txt does not load");
    return;
  }
  double seconds = 0;
  for (auto _ : state) {
    skarnwell::SoundBank sounds;  // a fresh bank: its cache would make later rounds free
    sounds.Load(kData + "/sounds/effects.txt", errors);
    for (const std::string& name : sounds.Names()) seconds += sounds.Render(name)->Seconds();
  }
  state.counters["audio_seconds_per_real_second"] =
      benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SynthesiseEveryEffect)->Unit(benchmark::kMillisecond);

void BM_SynthesiseAreaOneTrack(benchmark::State& state) {
  std::vector<std::string> errors;
  skarnwell::MusicBank music;
  if (!music.LoadFolder(kData + "/music", errors)) {
    state.SkipWithError("the music folder does not load");
    return;
  }
  const skarnwell::Song* song = music.Find("Skarnwell_Area_01");
  if (song == nullptr) {
    state.SkipWithError("no Skarnwell_Area_01 track");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(skarnwell::SongRenderer(*song).Render(1).FrameCount());
  }
}
BENCHMARK(BM_SynthesiseAreaOneTrack)->Unit(benchmark::kMillisecond);

}  // namespace
