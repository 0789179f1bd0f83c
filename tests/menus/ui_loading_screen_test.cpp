/*
 * Follows a scene change from the request to the moment input returns, and checks the saving icon
 * on its own. A request on the old scene's cover turns input off, clears the selection and plays
 * the cover clips; the load then replaces the whole scene, and a controller in the new one reveals
 * it. Both scenes are built alike, so the same checks serve for each target. Input state is static
 * and outlives the scene, which lets the old cover turn it off and the new one turn it on.
 */
#include "menus/ui_loading_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "input/user_input.h"
#include "menus/saving_indicator.h"
#include "platform/animation_clip.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/event_system.h"
#include "timed_clips.h"

namespace skarnwell {
namespace {

using platform::AnimationPlayer;
using platform::Engine;
using platform::Scene;
using platform::SceneObject;

// Half a second is 30 frames of 1/60 s; the frame counts and waits in the tests follow from it.
platform::AnimationSet CoverClips() {
  return test_support::TimedClips(
      "CoverTest", 0.5f,
      {"LoadingScreenBackgroundIn", "LoadingScreenIndicatorIn", "LoadingScreenBackgroundOut",
       "LoadingScreenIndicatorOut", "SavingIndicatorOn"});
}

// Stands for a scene's controller: reveals the scene as it starts, on its own behaviour.
class RevealOnStart : public platform::Behaviour {
 public:
  // Must be set before Start() runs, which uses it unchecked. Build() does so as it adds the
  // component.
  UILoadingScreen* loadingScreen = nullptr;
  // The cover's object is inactive at this point, so the sequence runs on this active controller
  // instead.
  void Start() override { StartSequence(loadingScreen->LoadSceneRemove()); }
};

class LoadingScreenTest : public ::testing::Test {
 protected:
  LoadingScreenTest() {
    UserInput::ResetRunState();
    // The order gives the scenes their positions: TitleScreen is 0 and Area1Level1 is 1, as the
    // LoadSceneIndex() cases expect.
    for (const char* name : {"TitleScreen", "Area1Level1"}) {
      engine_.Scenes().AddScene(name, [this](Scene& scene) { Build(scene); });
    }
    engine_.Scenes().LoadSceneNow("TitleScreen");
    engine_.RunFrames(1);
  }

  void Build(Scene& scene) {
    SceneObject& root = scene.CreateObject("UILoadingScreen");
    auto& cover = root.AddComponent<UILoadingScreen>();
    // Loops over the addresses of the cover's two part pointers, so each gets its own child with
    // its own player.
    for (SceneObject** part : {&cover.loadingScreenBackground, &cover.loadingScreenIndicator}) {
      *part = &root.CreateChild("Part");
      (*part)->AddComponent<AnimationPlayer>().SetAnimationSet(&clips_);
    }
    // The cover starts hidden and the reveal has to switch it on, which is why Cover() also
    // searches inactive objects.
    root.SetActive(false);
    scene.CreateObject("Controller").AddComponent<RevealOnStart>().loadingScreen = &cover;
    scene.CreateObject("Selected");
  }

  // Looks the cover up afresh on each call, because a scene load replaces it. A reference taken
  // before a load must not be used after it.
  UILoadingScreen& Cover() {
    return *engine_.ActiveScene().FindObjectOfType<UILoadingScreen>(true);
  }
  static const std::string& StateOf(SceneObject* object) {
    return object->GetComponent<AnimationPlayer>()->CurrentStateName();
  }
  const std::string& SceneName() { return engine_.Scenes().ActiveSceneName(); }

  // Declared before engine_ so that the set outlives the players that point to it.
  platform::AnimationSet clips_ = CoverClips();
  Engine engine_;
};

TEST_F(LoadingScreenTest, TransitionCoversHalfASecondLoadsThenRevealsBeforeInputReturns) {
  struct Case {
    const char* what;
    void (*request)(UILoadingScreen&);
    const char* target;
  };
  const Case cases[] = {
      {"by name", [](UILoadingScreen& c) { c.LoadSceneName("Area1Level1"); }, "Area1Level1"},
      {"retry by position", [](UILoadingScreen& c) { c.LoadSceneIndex(1); }, "Area1Level1"},
      {"by position", [](UILoadingScreen& c) { c.LoadSceneIndex(0); }, "TitleScreen"},
  };
  // The cases form a chain, each starting where the one before ended: from TitleScreen to
  // Area1Level1, then Area1Level1 onto itself, then back to TitleScreen.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine_.RunFor(0.6);  // the previous reveal is over
    ASSERT_TRUE(UserInput::IsEnabled());
    engine_.Events().SetSelectedObject(engine_.FindObject("Selected"));
    UILoadingScreen& cover = Cover();
    // The checks up to the wait run without a frame in between, so input, selection and cover must
    // all change inside the request itself.
    c.request(cover);
    EXPECT_FALSE(UserInput::IsEnabled());
    EXPECT_EQ(engine_.Events().SelectedObject(), nullptr);
    EXPECT_TRUE(cover.Owner().ActiveSelf());
    EXPECT_EQ(StateOf(cover.loadingScreenBackground), "LoadingScreenBackgroundIn");
    EXPECT_EQ(StateOf(cover.loadingScreenIndicator), "LoadingScreenIndicatorIn");
    const double requested = engine_.GetTime().TimeSinceStart();
    // Waits for a different cover object rather than a new scene name, since the retry case loads
    // the scene it is already in. From here on the old cover is used for its address alone. The
    // limit of 2 s keeps a failed load from hanging the test.
    ASSERT_TRUE(engine_.RunUntil([&] { return &Cover() != &cover; }, 2));
    // The cover plays 0.5 s (30 frames); the load completes at the start of the frame after.
    EXPECT_NEAR(engine_.GetTime().TimeSinceStart() - requested, 31.0 / 60, 1e-6);
    EXPECT_EQ(SceneName(), c.target);
    UILoadingScreen& revealing = Cover();
    EXPECT_TRUE(revealing.Owner().ActiveSelf());
    EXPECT_EQ(StateOf(revealing.loadingScreenBackground), "LoadingScreenBackgroundOut");
    EXPECT_FALSE(UserInput::IsEnabled());
    // The reveal takes the clip's 30 frames: after 29 input is still off and the cover still
    // active, and the 30th changes both at once.
    engine_.RunFrames(29);
    EXPECT_FALSE(UserInput::IsEnabled());
    EXPECT_TRUE(revealing.Owner().ActiveSelf());
    engine_.RunFrames(1);
    EXPECT_TRUE(UserInput::IsEnabled());
    EXPECT_FALSE(revealing.Owner().ActiveSelf());
  }
}

TEST_F(LoadingScreenTest, UnknownSceneLeavesTheOldSceneCoveredWithoutPollingForEver) {
  engine_.RunFor(0.6);
  UILoadingScreen& cover = Cover();
  cover.LoadSceneName("Area9Level9");
  // One second is well past the half-second cover, so a load that was going to happen would have
  // happened by now.
  engine_.RunFor(1);
  EXPECT_EQ(SceneName(), "TitleScreen");
  EXPECT_EQ(&Cover(), &cover);
  // No sequence may be left waiting for a load that cannot finish.
  EXPECT_EQ(cover.RunningSequenceCount(), 0u);
  // Input comes back with a reveal, and no new scene has started to run one.
  EXPECT_FALSE(UserInput::IsEnabled());
  EXPECT_TRUE(engine_.Log().Contains("Scene Area9Level9 is not in the build list"));
}

TEST(SavingIndicatorTest, ShowsItsContainerAndRestartsTheIconEachSave) {
  Engine engine;
  platform::AnimationSet clips = CoverClips();
  // Filled in by the scene builder, so it is valid only after LoadSceneNow().
  SavingIndicator* indicator = nullptr;
  engine.Scenes().AddScene("Options", [&](Scene& scene) {
    SceneObject& container = scene.CreateObject("SavingIndicatorContainer");
    SceneObject& icon = container.CreateChild("SavingIndicator");
    icon.AddComponent<AnimationPlayer>().SetAnimationSet(&clips);
    indicator = &icon.AddComponent<SavingIndicator>();
    // The container starts hidden; SavingIndicatorStart() on the child has to activate its parent.
    container.SetActive(false);
  });
  engine.Scenes().LoadSceneNow("Options");
  engine.RunFrames(1);
  indicator->SavingIndicatorStart();
  SceneObject& icon = indicator->Owner();
  EXPECT_TRUE(icon.Parent()->ActiveSelf());
  auto* player = icon.GetComponent<AnimationPlayer>();
  EXPECT_EQ(player->CurrentStateName(), "SavingIndicatorOn");
  // Ten frames are about a third of the half-second clip, so the second start below arrives while
  // the icon is still playing and must take it back to 0.
  engine.RunFrames(10);
  EXPECT_GT(player->NormalizedTime(), 0);
  indicator->SavingIndicatorStart();
  EXPECT_EQ(player->NormalizedTime(), 0);
}

}  // namespace
}  // namespace skarnwell
