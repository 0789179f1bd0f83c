// Frame loop costs: a busy scene against the 16.7 ms frame budget, and how fast the virtual
// clock runs an idle scene of a level's size.
#include <benchmark/benchmark.h>

#include "platform/behaviour.h"
#include "platform/engine.h"

namespace {

using platform::Behaviour;
using platform::Engine;
using platform::Scene;
using platform::Sequence;

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// A per-frame behaviour that does a little work, like a cursor or a sprite follower.
class Bobber : public Behaviour {
 public:
  void Update() override {
    auto position = Owner().LocalPosition();
    position.y = 0.01f * static_cast<float>(GetTime().FrameCount() % 7);
    Owner().SetLocalPosition(position);
  }
};

// A long-running sequence that waits on game time and on fixed steps in turn, like a glide.
class Glider : public Behaviour {
 public:
  void Start() override { StartSequence(Glide()); }
  Sequence Glide() {
    for (;;) {
      for (float t = 0; t <= 1; t += 5 * GetTime().FixedDeltaTime()) {
        Owner().SetLocalPosition({t, 0, 0});
        co_await platform::NextFixedStep{};
      }
      co_await platform::WaitSeconds{0.1f};
    }
  }
};

void BuildBusyScene(Scene& scene) {
  auto& root = scene.CreateObject("Root");
  for (int i = 0; i < 2000; ++i) {
    auto& object = root.CreateChild("Object" + std::to_string(i));
    object.AddComponent<Bobber>();
    if (i % 10 == 0) object.AddComponent<Glider>();  // 200 running sequences
  }
}

// Stands for the per-frame checks of an idle level: cursors, buttons, HUD widgets.
class Idler : public Behaviour {
 public:
  void Update() override { benchmark::DoNotOptimize(Owner().ActiveInHierarchy()); }
};

// About what a level scene holds: 45 cells with cursor and button children, board pieces, HUD.
void BuildLevelSizedScene(Scene& scene) {
  auto& cells = scene.CreateObject("MovingPositions");
  for (int i = 0; i < 45; ++i) {
    auto& cell = cells.CreateChild("MovePoint" + std::to_string(i));
    cell.AddComponent<Idler>();
    cell.CreateChild("Button").AddComponent<Idler>();
    cell.CreateChild("Cursor").CreateChild("ActiveCursor").AddComponent<Idler>();
  }
  for (int i = 0; i < 150; ++i)
    scene.CreateObject("Decor" + std::to_string(i)).AddComponent<Idler>();
}

void BM_FrameWith2000BehavioursAnd200Sequences(benchmark::State& state) {
  Engine engine;
  engine.Scenes().AddScene("Busy", BuildBusyScene);
  engine.Scenes().LoadSceneNow("Busy");
  engine.RunFrames(2);
  for (auto _ : state) engine.RunFrame();
  // Reported in percent of the budget: elapsed / (frames x budget) x 100.
  state.counters["frame_budget_percent"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrameBudgetSeconds / 100.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWith2000BehavioursAnd200Sequences);

void BM_IdleLevelSizedSceneOnVirtualClock(benchmark::State& state) {
  Engine engine;
  engine.Scenes().AddScene("Level", BuildLevelSizedScene);
  engine.Scenes().LoadSceneNow("Level");
  for (auto _ : state) engine.RunFrame();
  state.counters["game_seconds_per_real_second"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * platform::VirtualClock::kFrameSeconds,
      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IdleLevelSizedSceneOnVirtualClock);

}  // namespace

BENCHMARK_MAIN();
