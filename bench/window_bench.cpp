// The window's frame: one update and one draw of a scene at 1280 x 720 with the software
// renderer, against the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "app/sim_level_loader.h"
#include "audio/audio_manager.h"
#include "input/user_input.h"
#include "platform/engine.h"
#include "platform/event_system.h"
#include "platform/resources.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/window.h"
#include "progress/save_data.h"

namespace {

// Times frames of the scene `reach` brings the engine to; `reach` returns an error or "".
void TimeWindowFrames(benchmark::State& state,
                      const std::function<std::string(platform::Engine&)>& reach) {
  platform::sdl::SdlContext::UseHeadlessDrivers();
  platform::sdl::SdlContext context;
  std::string error;
  platform::sdl::Window window;
  if (!context.Start(error) || !window.Open("bench", 1280, 720, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  skarnwell::UserInput::ResetRunState();
  skarnwell::SaveData::ResetRunState();
  skarnwell::AudioManager::ResetRunState();
  platform::Engine engine;
  engine.GetScreen() = {1280, 720};
  engine.GetResources().SetPixelsWanted(true);
  error = reach(engine);
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  platform::sdl::Renderer renderer(window.GetRenderer());
  for (auto _ : state) {
    engine.RunFrame();
    renderer.Draw(engine);
  }
  state.counters["frame_budget_percent"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * (1.0 / 60.0) / 100.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A level file, past the level's start.
std::function<std::string(platform::Engine&)> LevelFile(std::string file) {
  return [file](platform::Engine& engine) {
    std::string error;
    if (!skarnwell::LoadSimLevel(engine, file, error)) return error;
    engine.RunFor(3);
    return std::string();
  };
}

void BM_WindowFrameOfLevelOne(benchmark::State& state) {
  TimeWindowFrames(state, LevelFile(std::string(SKARNWELL_DATA_DIR) + "/levels/area1/level01.lvl"));
}
BENCHMARK(BM_WindowFrameOfLevelOne)->Unit(benchmark::kMillisecond);

// Six movers, two shooters and a portal pair, all animated.
void BM_WindowFrameAmongPatrols(benchmark::State& state) {
  TimeWindowFrames(state, LevelFile(std::string(SKARNWELL_BENCH_DIR) + "/levels/patrols.lvl"));
}
BENCHMARK(BM_WindowFrameAmongPatrols)->Unit(benchmark::kMillisecond);

// The level selection with its backdrop, ten plates, medals and bars, reached from the title.
void BM_WindowFrameOfTheLevelSelection(benchmark::State& state) {
  TimeWindowFrames(state, [](platform::Engine& engine) {
    std::string error;
    if (!skarnwell::LoadGame(engine, error)) return error;
    engine.RunFor(6);  // past the start screens
    engine.Events().PointerClick(engine.FindObject("TitleScreenButtonGameStart"));
    engine.RunFor(3);  // the cover, the load, the reveal and the bars
    if (engine.Scenes().ActiveSceneName() != "LevelSelectionScreen") {
      return std::string("the level selection did not open");
    }
    return std::string();
  });
}
BENCHMARK(BM_WindowFrameOfTheLevelSelection)->Unit(benchmark::kMillisecond);

}  // namespace
