// What one look at the enemies costs: the board asks the kernel for its threat marks whenever the
// board changes, so the time of one ThreatMarksOf on a crowded full board is the figure that
// matters (a frame at 60 Hz has 16.7 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "rules/level_file.h"
#include "rules/threat_marks.h"

namespace {

using namespace skarnwell;

void BM_ThreatMarks(benchmark::State& state, const char* file) {
  const LevelFileResult parsed = LoadLevelFile(std::string(SKARNWELL_BENCH_DIR) + "/../" + file);
  if (!parsed.Ok()) {
    state.SkipWithError((std::string("cannot play ") + file).c_str());
    return;
  }
  rules::Level level = rules::MakeLevel(parsed.description);
  level.learnedSkills = 4;
  for (auto _ : state) benchmark::DoNotOptimize(rules::ThreatMarksOf(level, level.start));
  state.counters["enemies"] = level.enemyCount;
}
// Seven enemies of most kinds on every cell of a 5 x 9 board.
BENCHMARK_CAPTURE(BM_ThreatMarks, full_board, "tests/board/fixtures/threats_full_board.lvl")
    ->Unit(benchmark::kMicrosecond);
// Six movers of every kind, two shooters and a portal pair.
BENCHMARK_CAPTURE(BM_ThreatMarks, movers, "tests/rules/fixtures/patrols.lvl")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
