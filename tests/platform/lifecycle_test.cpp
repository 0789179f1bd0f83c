/*
 * Pins down when the engine calls behaviour hooks: at scene load, on activation and enabling,
 * during frames and on destruction. Each test passes a builder to the fixture's Load, which
 * creates objects and attaches behaviours, then drives time with RunFrame, RunFrames or RunFor.
 * Recorders append to one journal shared by reference, and the tests compare its exact content
 * between steps. The last tests use the same fixture for delayed destruction, placement under a
 * parent and lookups by name, path and type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/engine.h"

namespace {

using platform::Behaviour;
using platform::Engine;
using platform::Scene;
using platform::SceneObject;

// Writes every hook it receives into a shared journal as "<object>.<hook>".
class Recorder : public Behaviour {
 public:
  explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  // The per-frame hooks count instead of writing, as long as logUpdates stays false, so the
  // journal keeps its exact content however many frames a test runs.
  void FixedUpdate() override { ++fixedSteps; }
  void Update() override {
    ++updates;
    if (logUpdates) Note("Update");
  }
  void LateUpdate() override { ++lateUpdates; }
  void OnDestroy() override { Note("OnDestroy"); }

  int fixedSteps = 0;
  int updates = 0;
  int lateUpdates = 0;
  bool logUpdates = false;

 private:
  void Note(const char* hook) { journal_.push_back(Owner().Name() + "." + hook); }
  std::vector<std::string>& journal_;
};

// Looks its sibling up at creation, as the hero does with the board rows.
class NeedsSibling : public Behaviour {
 public:
  void Awake() override { found = GetEngine().FindObject("Rows") != nullptr; }
  bool found = false;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The builder has run by the time this returns, so pointers it stores through captured
  // references can be used straight away. A failed ASSERT_TRUE leaves only this helper; the
  // calling test carries on.
  void Load(platform::SceneBuilder builder) {
    engine.Scenes().AddScene("Test", std::move(builder));
    ASSERT_TRUE(engine.Scenes().LoadSceneNow("Test"));
  }
  std::vector<std::string> journal;  // outlives the engine, whose teardown still writes to it
  Engine engine;
};

TEST_F(LifecycleTest, CreationStepsRunAfterTheTreeExistsInCreationOrderThenStartBeforeFrames) {
  NeedsSibling* hero = nullptr;
  Load([&](Scene& scene) {
    // The hero is attached first but created after the rows: creation order wins.
    auto& a = scene.CreateObject("A");
    auto& rows = scene.CreateObject("Rows");
    hero = &scene.CreateObject("Hero").AddComponent<NeedsSibling>();
    // Attachment runs against creation here too: Rows gets its recorder before A, yet A's hooks
    // come first in the journal. Each object gets Awake and OnEnable as a pair before the next
    // object's turn.
    rows.AddComponent<Recorder>(journal);
    a.AddComponent<Recorder>(journal);
    EXPECT_TRUE(journal.empty()) << "no hook may run while the scene is being built";
  });
  EXPECT_TRUE(hero->found);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"A.Awake", "A.OnEnable", "Rows.Awake", "Rows.OnEnable"}));
  journal.clear();
  engine.RunFrame();
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Start", "Rows.Start"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForFirstActivation) {
  SceneObject* parent = nullptr;
  Recorder* child = nullptr;
  Load([&](Scene& scene) {
    parent = &scene.CreateObject("Panel");
    // Switched off before the child exists, so the Button is held back by its parent alone.
    parent->SetActive(false);
    child = &parent->CreateChild("Button").AddComponent<Recorder>(journal);
  });
  engine.RunFrames(5);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(child->updates, 0);

  parent->SetActive(true);
  // Activation runs both hooks inside SetActive, with no frame in between. Start still waits for
  // the next frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"Button.Awake", "Button.OnEnable"}));
  engine.RunFrame();
  EXPECT_EQ(journal.back(), "Button.Start");
  // Start and the first Update fall in the same frame, so the count is already 1.
  EXPECT_EQ(child->updates, 1);

  journal.clear();
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"Button.OnDisable", "Button.OnEnable"}))
      << "creation and scene start run once only";
  engine.RunFrame();
  EXPECT_EQ(child->updates, 2);
}

TEST_F(LifecycleTest, FrameStepsFollowTheVirtualClock) {
  Recorder* recorder = nullptr;
  Load([&](Scene& scene) { recorder = &scene.CreateObject("R").AddComponent<Recorder>(journal); });
  // Fixed steps do not pair up with frames: 60 frames of 1/60 s share 50 steps, so some frames run
  // none.
  engine.RunFrames(60);
  EXPECT_EQ(recorder->updates, 60);
  EXPECT_EQ(recorder->lateUpdates, 60);
  EXPECT_EQ(recorder->fixedSteps, 50) << "one second holds 50 fixed steps of 0.02 s";
  EXPECT_NEAR(engine.GetTime().TimeSinceStart(), 1.0, 1e-9);
  EXPECT_FLOAT_EQ(engine.GetTime().DeltaTime(), 1.0f / 60.0f);
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoUpdatesAndStartsWhenEnabled) {
  Recorder* recorder = nullptr;
  Load([&](Scene& scene) {
    recorder = &scene.CreateObject("R").AddComponent<Recorder>(journal);
    // Disabled while the scene is still being built, before its hooks run. Awake comes regardless,
    // but OnEnable and Start are held until the behaviour is enabled.
    recorder->SetEnabled(false);
  });
  engine.RunFrames(3);
  EXPECT_EQ(recorder->updates, 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"R.Awake"}));
  recorder->SetEnabled(true);
  engine.RunFrame();
  EXPECT_EQ(journal, (std::vector<std::string>{"R.Awake", "R.OnEnable", "R.Start"}));
  EXPECT_EQ(recorder->updates, 1);
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeWakesAtOnceAndStartsNextFrame) {
  Load([](Scene& scene) { scene.CreateObject("Root"); });
  // Outside the builder the scene is already live, so AddComponent itself runs Awake and OnEnable
  // before it returns.
  auto& object = engine.ActiveScene().CreateObject("Late");
  object.AddComponent<Recorder>(journal);
  EXPECT_EQ(journal, (std::vector<std::string>{"Late.Awake", "Late.OnEnable"}));
  engine.RunFrame();
  EXPECT_EQ(journal.back(), "Late.Start");
}

TEST_F(LifecycleTest, DestroyRemovesSubtreeAtEndOfFrame) {
  SceneObject* box = nullptr;
  Load([&](Scene& scene) {
    box = &scene.CreateObject("Box");
    box->AddComponent<Recorder>(journal);
    box->CreateChild("Lid").AddComponent<Recorder>(journal);
  });
  engine.RunFrame();
  journal.clear();
  // The object is hidden from finds at once but stays a root until the next RunFrame removes it
  // together with its child. The pointer must not be used after that frame.
  box->Destroy();
  EXPECT_EQ(engine.FindObject("Box"), nullptr) << "finds skip an object being destroyed";
  EXPECT_EQ(engine.ActiveScene().RootCount(), 1u) << "it is still there until the frame ends";
  engine.RunFrame();
  EXPECT_EQ(engine.ActiveScene().RootCount(), 0u);
  // The parent finishes both hooks before the child begins its own.
  EXPECT_EQ(journal, (std::vector<std::string>{"Box.OnDisable", "Box.OnDestroy", "Lid.OnDisable",
                                               "Lid.OnDestroy"}));
  EXPECT_EQ(engine.BehaviourCount(), 0u);
}

TEST_F(LifecycleTest, DestroyAfterWaitsForGameTime) {
  Load([](Scene& scene) { scene.CreateObject("Sound"); });
  engine.FindObject("Sound")->DestroyAfter(0.5);
  // 0.45 s is 27 frames of 1/60 s, and the 0.05 s below adds 3 more. Together they make the 0.5 s
  // delay, so the object must be gone then and not a frame later.
  engine.RunFor(0.45);
  EXPECT_NE(engine.FindObject("Sound"), nullptr);
  engine.RunFor(0.05);
  EXPECT_EQ(engine.FindObject("Sound"), nullptr);
}

TEST_F(LifecycleTest, PlacementComposesTheParentChain) {
  Load([](Scene& scene) {
    auto& board = scene.CreateObject("Board");
    board.SetLocalPosition({1, 2, 0});
    board.SetLocalScale({2, 2, 1});
    board.CreateChild("Cell").SetLocalPosition({0.5f, -1, 0});
  });
  SceneObject* cell = engine.FindObject("Cell");
  // The parent's scale applies to the local position before its own position is added: x is 1 + 2
  // * 0.5 = 2 and y is 2 + 2 * -1 = 0.
  EXPECT_EQ(cell->WorldPosition(), (platform::Vector3{2, 0, 0}));
  cell->SetWorldPosition({3, 3, 0});
  // Setting the world position solves the same sum backwards: x is (3 - 1) / 2 = 1 and y is (3 -
  // 2) / 2 = 0.5.
  EXPECT_EQ(cell->LocalPosition(), (platform::Vector3{1, 0.5f, 0}));
  cell->SetParent(nullptr);
  EXPECT_EQ(cell->WorldPosition(), (platform::Vector3{3, 3, 0})) << "reparenting keeps the place";
  EXPECT_EQ(engine.ActiveScene().RootCount(), 2u);
}

TEST_F(LifecycleTest, FindsByNamePathAndType) {
  Load([&](Scene& scene) {
    auto& goal = scene.CreateObject("Goal");
    goal.CreateChild("Rest");
    auto& statue = goal.CreateChild("Statue");
    statue.AddComponent<Recorder>(journal);
    statue.SetActive(false);
  });
  SceneObject* goal = engine.FindObject("Goal");
  ASSERT_NE(goal, nullptr);
  // Children are numbered from 0 in creation order, and an index past the end gives null.
  EXPECT_EQ(goal->Child(1)->Name(), "Statue");
  EXPECT_EQ(goal->Child(2), nullptr);
  EXPECT_EQ(goal->FindChild("Statue"), goal->Child(1)) << "paths find inactive children";
  EXPECT_EQ(engine.FindObject("Statue"), nullptr) << "name finds skip inactive objects";
  // The scene's one Recorder sits on the inactive Statue, so it is found only when the argument
  // asks for inactive objects too.
  EXPECT_EQ(engine.FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(engine.FindObjectOfType<Recorder>(true), nullptr);
}

}  // namespace
