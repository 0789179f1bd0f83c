// The rules kernel's speed: states expanded per second on one core, on the largest fixture level
// and on the skills fixture,
// and `solve` on each example level (its time, and the states it kept as a counter).
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "rules/level_file.h"
#include "rules/solver.h"
#include "rules/turn.h"

namespace {

using namespace skarnwell;

const std::string kRoot = std::string(SKARNWELL_BENCH_DIR) + "/../";

struct FutureHashOf {
  std::size_t operator()(const rules::State& state) const { return rules::FutureHash(state); }
};
struct SameFutureAs {
  bool operator()(const rules::State& a, const rules::State& b) const {
    return rules::SameFuture(a, b);
  }
};

bool LoadLevel(const std::string& file, rules::Level& level, benchmark::State& state) {
  // The kernel plays every kind, so only faults of the file itself stop it.
  const LevelFileResult parsed = LoadLevelFile(kRoot + file);
  if (!parsed.Ok()) {
    state.SkipWithError(("cannot play " + file).c_str());
    return false;
  }
  level = rules::MakeLevel(parsed.description);
  return true;
}

// The states the level reaches while it is played, nearest first, at most `limit` of them (a level
// of movers reaches millions).
std::vector<rules::State> ReachableStates(const rules::Level& level, std::size_t limit = 200'000) {
  std::vector<rules::State> states{level.start};
  std::unordered_set<rules::State, FutureHashOf, SameFutureAs> seen{level.start};
  for (std::size_t i = 0; i < states.size() && states.size() < limit; ++i) {
    for (const rules::Move& move : rules::LegalMoves(level, states[i])) {
      const rules::State next = rules::Step(level, states[i], move).state;
      if (next.outcome == rules::Outcome::playing && seen.insert(next).second) {
        states.push_back(next);
      }
    }
  }
  return states;
}

// One expansion: the legal moves of a state and the turn each of them plays. The skills fixture
// offers every skill at each of its targets in every state.
void BM_KernelExpandStates(benchmark::State& state, const char* file) {
  rules::Level level;
  if (!LoadLevel(file, level, state)) return;
  const std::vector<rules::State> states = ReachableStates(level);
  std::size_t expanded = 0;
  std::size_t played = 0;
  for (auto _ : state) {
    for (const rules::State& from : states) {
      for (const rules::Move& move : rules::LegalMoves(level, from)) {
        benchmark::DoNotOptimize(rules::Step(level, from, move));
        ++played;
      }
    }
    expanded += states.size();
  }
  state.counters["states_expanded_per_second"] =
      benchmark::Counter(static_cast<double>(expanded), benchmark::Counter::kIsRate);
  state.counters["moves_played_per_second"] =
      benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate);
  state.counters["reachable_states"] = static_cast<double>(states.size());
}
BENCHMARK_CAPTURE(BM_KernelExpandStates, static_enemies, "tests/rules/fixtures/gauntlet.lvl")
    ->Unit(benchmark::kMicrosecond);
// Six movers, two shooters and a portal pair.
BENCHMARK_CAPTURE(BM_KernelExpandStates, movers, "tests/rules/fixtures/patrols.lvl")
    ->Unit(benchmark::kMicrosecond);

void BM_SolveMovers(benchmark::State& state) {
  rules::Level level;
  if (!LoadLevel("tests/rules/fixtures/patrols.lvl", level, state)) return;
  rules::SolveReport report;
  for (auto _ : state) report = rules::Solve(level, 2'000'000);
  state.counters["states"] = static_cast<double>(report.states);
  state.counters["fewest"] = report.fewest.value_or(-1);
  state.counters["fewest_with_treasure"] = report.fewestWithTreasure.value_or(-1);
}
BENCHMARK(BM_SolveMovers)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KernelExpandStates, skills, "tests/rules/fixtures/skills.lvl")
    ->Unit(benchmark::kMicrosecond);

void BM_SolveExampleLevel(benchmark::State& state) {
  const std::string file = "data/levels/area1/level0" + std::to_string(state.range(0)) + ".lvl";
  rules::Level level;
  if (!LoadLevel(file, level, state)) return;
  rules::SolveReport report;
  for (auto _ : state) report = rules::Solve(level, 2'000'000);
  state.counters["states"] = static_cast<double>(report.states);
  state.counters["fewest"] = report.fewest.value_or(-1);
}
BENCHMARK(BM_SolveExampleLevel)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
