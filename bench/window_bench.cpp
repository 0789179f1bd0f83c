// The window's frame: one update and one draw of an example level at 1280 x 720 with the
// software renderer, against the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <string>

#include "app/sim_level_loader.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/window.h"

namespace {

// One update and one draw per iteration of the level file.
void DrawFrames(benchmark::State& state, const std::string& levelFile) {
  platform::sdl::SdlContext::UseHeadlessDrivers();
  platform::sdl::SdlContext context;
  std::string error;
  platform::sdl::Window window;
  if (!context.Start(error) || !window.Open("bench", 1280, 720, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  platform::Engine engine;
  engine.GetScreen() = {1280, 720};
  engine.GetResources().SetPixelsWanted(true);
  if (!skarnwell::LoadSimLevel(engine, levelFile, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  platform::sdl::Renderer renderer(window.GetRenderer());
  engine.RunFor(3);  // past the level's start
  for (auto _ : state) {
    engine.RunFrame();
    renderer.Draw(engine);
  }
  state.counters["frame_budget_percent"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * (1.0 / 60.0) / 100.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_WindowFrameOfLevelOne(benchmark::State& state) {
  DrawFrames(state, std::string(SKARNWELL_DATA_DIR) + "/levels/area1/level01.lvl");
}
BENCHMARK(BM_WindowFrameOfLevelOne)->Unit(benchmark::kMillisecond);

// Six movers, two shooters and a portal pair, all animated.
void BM_WindowFrameAmongPatrols(benchmark::State& state) {
  DrawFrames(state, std::string(SKARNWELL_BENCH_DIR) + "/levels/patrols.lvl");
}
BENCHMARK(BM_WindowFrameAmongPatrols)->Unit(benchmark::kMillisecond);

}  // namespace
