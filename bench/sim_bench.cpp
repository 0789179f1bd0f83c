// Simulation speed: a scripted 30-turn level played through the sim command's session, as
// game seconds per real second and turns per second.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/sim_session.h"

namespace {

const std::string kLevels = std::string(SKARNWELL_BENCH_DIR) + "/levels/";

// Plays `name`.lvl with `name`.commands (thirty turns) once per iteration, the store set first.
void PlayThirtyTurns(benchmark::State& state, const std::string& name,
                     const std::vector<std::pair<std::string, int>>& storeSets = {}) {
  std::ifstream script(kLevels + name + ".commands");
  std::stringstream commands;
  commands << script.rdbuf();
  double gameSeconds = 0;
  int turns = 0;
  for (auto _ : state) {
    std::istringstream in(commands.str());
    std::ostringstream out, err;
    skarnwell::SimSession session({kLevels + name + ".lvl", "", storeSets, ""}, out, err);
    if (session.Run(in, name + ".commands") != 0) {
      state.SkipWithError(err.str().c_str());
      return;
    }
    gameSeconds += session.GetEngine().GetTime().TimeSinceStart();
    turns += 30;
  }
  state.counters["game_seconds_per_real_second"] =
      benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["turns_per_second"] = benchmark::Counter(turns, benchmark::Counter::kIsRate);
  state.counters["game_seconds_per_run"] =
      benchmark::Counter(gameSeconds / static_cast<double>(state.iterations()));
}

void BM_SimThirtyTurnsRoundTheRing(benchmark::State& state) {
  PlayThirtyTurns(state, "ring");
}
BENCHMARK(BM_SimThirtyTurnsRoundTheRing)->Unit(benchmark::kMillisecond);

// Six movers (bumps included), two shooters and a portal pair.
void BM_SimThirtyTurnsAmongPatrols(benchmark::State& state) {
  PlayThirtyTurns(state, "patrols");
}
BENCHMARK(BM_SimThirtyTurnsAmongPatrols)->Unit(benchmark::kMillisecond);

// Each turn a stun spark and a flash move, with the four skills learned and free.
void BM_SimThirtyTurnsOfSkills(benchmark::State& state) {
  PlayThirtyTurns(state, "skills",
                  {{"LevelFinishedData_5", 1},
                   {"LevelFinishedData_15", 1},
                   {"LevelFinishedData_30", 1},
                   {"LevelFinishedData_40", 1}});
}
BENCHMARK(BM_SimThirtyTurnsOfSkills)->Unit(benchmark::kMillisecond);

}  // namespace
