/*
 * Checks how scenes are listed, loaded and replaced, and what outlives a load. The fixture
 * registers three scenes whose builders each create one root with a Counter, so the shared count
 * tells how many roots have been created. Immediate loads set up the starting scene; asynchronous
 * ones take effect only once frames are run.
 */
#include <gtest/gtest.h>

#include "platform/behaviour.h"
#include "platform/engine.h"

namespace {

using platform::Behaviour;
using platform::Engine;
using platform::Scene;

// Counts creation steps across the whole run, as a run-wide manager would.
struct Counter : Behaviour {
  explicit Counter(int& awakes) : awakes_(awakes) {}
  void Awake() override { ++awakes_; }
  // Refers to the fixture's count, which must outlive each Counter.
  int& awakes_;
};

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"TitleScreen", "LevelSelectionScreen", "Area1Level1"}) {
      // The order of these calls gives the build index: TitleScreen 0, LevelSelectionScreen 1,
      // Area1Level1 2. The builder runs when its scene is loaded, not here.
      engine.Scenes().AddScene(name, [this, name](Scene& scene) {
        scene.CreateObject(std::string(name) + "Root").AddComponent<Counter>(awakes);
      });
    }
  }
  // Declared before the engine so that it is destroyed after it, as the components hold a
  // reference to it.
  int awakes = 0;
  Engine engine;
};

TEST_F(SceneManagerTest, BuildListPositionsAndNames) {
  EXPECT_EQ(engine.Scenes().BuildIndexOf("Area1Level1"), 2);
  EXPECT_EQ(engine.Scenes().BuildIndexOf("Nowhere"), -1);
  ASSERT_TRUE(engine.Scenes().LoadSceneNow(1));
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), "LevelSelectionScreen");
  EXPECT_EQ(engine.Scenes().ActiveBuildIndex(), 1);
}

TEST_F(SceneManagerTest, AsyncLoadKeepsTheOldSceneForAFrameThenReplacesIt) {
  engine.Scenes().LoadSceneNow("TitleScreen");
  // TitleScreen is at index 0, so this asks for index 2, Area1Level1.
  auto load = engine.Scenes().LoadSceneAsync(engine.Scenes().ActiveBuildIndex() + 2);
  EXPECT_FALSE(load->isDone);
  EXPECT_NE(engine.FindObject("TitleScreenRoot"), nullptr) << "the old scene stays until loaded";
  engine.RunFrame();
  EXPECT_TRUE(load->isDone);
  EXPECT_FALSE(load->failed);
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Area1Level1");
  EXPECT_EQ(engine.FindObject("TitleScreenRoot"), nullptr);
  EXPECT_NE(engine.FindObject("Area1Level1Root"), nullptr);
  // One for each scene loaded; the scene in between is never built.
  EXPECT_EQ(awakes, 2);
}

TEST_F(SceneManagerTest, UnknownTargetsFailWithALogLineAndLeaveTheSceneRunning) {
  engine.Scenes().LoadSceneNow("TitleScreen");
  auto byName = engine.Scenes().LoadSceneAsync("Area9Level9");
  auto byIndex = engine.Scenes().LoadSceneAsync(99);
  engine.RunFrames(2);
  // A failed load still counts as done, so code waiting on isDone does not wait forever.
  EXPECT_TRUE(byName->failed && byName->isDone);
  EXPECT_TRUE(byIndex->failed && byIndex->isDone);
  EXPECT_TRUE(engine.Log().Contains("Scene Area9Level9 is not in the build list"));
  EXPECT_TRUE(engine.Log().Contains("Scene #99 is not in the build list"));
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), "TitleScreen");
}

TEST_F(SceneManagerTest, KeptObjectsSurviveLoadsAndKeepRunning) {
  engine.Scenes().LoadSceneNow("TitleScreen");
  engine.FindObject("TitleScreenRoot")->KeepAcrossLoads();
  engine.Scenes().LoadSceneAsync("LevelSelectionScreen");
  engine.RunFrames(2);
  EXPECT_NE(engine.FindObject("TitleScreenRoot"), nullptr);
  EXPECT_NE(engine.FindObject("LevelSelectionScreenRoot"), nullptr);
  // The kept title root's Counter and the new scene's.
  EXPECT_EQ(engine.BehaviourCount(), 2u);
  EXPECT_EQ(awakes, 2) << "a kept object's creation step does not run again";
}

}  // namespace

namespace {

TEST_F(SceneManagerTest, DestroyOfAKeptObjectSurvivesASceneLoadInTheSameFrame) {
  engine.Scenes().LoadSceneNow("TitleScreen");
  auto& kept = engine.ActiveScene().CreateObject("Kept");
  kept.KeepAcrossLoads();
  kept.CreateChild("Leaf");
  // No frame runs between this and the load, so the load meets a kept object, with a child, that
  // is already due for destruction. After the next frame no root may remain.
  kept.Destroy();
  engine.Scenes().LoadSceneNow("LevelSelectionScreen");
  engine.RunFrame();
  EXPECT_EQ(engine.KeptScene().RootCount(), 0u);
}

}  // namespace
