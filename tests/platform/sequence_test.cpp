/*
 * Runs coroutine sequences on an Engine's virtual clock and checks the frame in which each step
 * resumes. Timeline's sequences write marks of the form `name@frame`, so comparing one list covers
 * both order and timing. StartSequence itself runs a sequence up to its first wait; later steps
 * come as the tests advance the engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/engine.h"

namespace {

using platform::Behaviour;
using platform::Engine;
using platform::NextFixedStep;
using platform::NextFrame;
using platform::Scene;
using platform::Sequence;
using platform::WaitSeconds;
using platform::WaitUntil;

// A behaviour whose sequences write the frame number at each step.
class Timeline : public Behaviour {
 public:
  std::vector<std::string> marks;

  // The count is 0 until the first frame has run, so marks made straight from StartSequence in a
  // new engine end in `@0`.
  void Mark(const std::string& what) {
    marks.push_back(what + "@" + std::to_string(GetTime().FrameCount()));
  }

  Sequence Waits(float seconds) {
    Mark("begin");
    co_await WaitSeconds{seconds};
    Mark("end");
  }
  Sequence Frames() {
    Mark("f0");
    co_await NextFrame{};
    Mark("f1");
    co_await NextFrame{};
    Mark("f2");
  }
  Sequence FixedSteps(int count) {
    for (int i = 0; i < count; ++i) co_await NextFixedStep{};
    Mark("fixed");
  }
  // Holds a reference, not a copy: the caller's flag must outlive the sequence, and changing it is
  // what ends the wait.
  Sequence Until(const bool& flag) {
    co_await WaitUntil{[&flag] { return flag; }};
    Mark("until");
  }
  Sequence Child() {
    Mark("child");
    co_await WaitSeconds{0.1f};
    Mark("child-end");
  }
  // With no wait in the body, `co_return` is what makes this function a coroutine.
  Sequence InstantChild() {
    Mark("instant");
    co_return;
  }
  Sequence Parent() {
    co_await Child();
    Mark("parent-after-child");
    co_await InstantChild();
    Mark("parent-after-instant");
  }
  // Stops every sequence of its behaviour, itself included, then starts a successor.
  Sequence Changer() {
    co_await NextFrame{};
    // Stopping does not cut the current step short. This coroutine runs on to its next `co_await`,
    // so one more mark is written, and is never resumed after that.
    StopAllSequences();
    // Started after the stop, so it is not among those stopped. Its first step runs inside this
    // call, which puts `successor` ahead of `changer-after-stop`.
    StartSequence(Successor());
    Mark("changer-after-stop");
    co_await NextFrame{};
    Mark("changer-never");
  }
  Sequence Successor() {
    Mark("successor");
    co_await NextFrame{};
    Mark("successor-2");
  }
  Sequence Forever() {
    for (;;) co_await NextFrame{};
  }
};

// Registers the scene on an engine's first call and only loads it after that. Each load builds a
// new Timeline, so a caller must replace the pointer it held before.
Timeline* LoadTimelineScene(Engine& engine) {
  if (engine.Scenes().BuildIndexOf("Test") < 0) {
    engine.Scenes().AddScene(
        "Test", [](Scene& scene) { scene.CreateObject("Timeline").AddComponent<Timeline>(); });
  }
  engine.Scenes().LoadSceneNow("Test");
  return engine.FindObject("Timeline")->GetComponent<Timeline>();
}

class SequenceTest : public ::testing::Test {
 protected:
  // `timeline` is initialised from `engine`, so `engine` must be declared first.
  Engine engine;
  Timeline* timeline = LoadTimelineScene(engine);
};

TEST(SequenceTiming, FirstStepRunsAtOnceAndSecondsCountGameTime) {
  struct Case {
    float seconds;
    const char* end;
  };
  // 0.2 s is 12 frames of 1/60 s; a zero wait still yields one frame.
  for (const Case& c : {Case{0.2f, "end@12"}, Case{2.5f, "end@150"}, Case{0.0f, "end@1"}}) {
    Engine engine;
    Timeline* timeline = LoadTimelineScene(engine);
    timeline->StartSequence(timeline->Waits(c.seconds));
    EXPECT_EQ(timeline->marks, (std::vector<std::string>{"begin@0"}));
    // Runs half a second past the expected end, so a late finish still leaves a mark to compare.
    engine.RunFor(c.seconds + 0.5);
    ASSERT_EQ(timeline->marks.size(), 2u);
    EXPECT_EQ(timeline->marks[1], c.end) << c.seconds;
  }
}

TEST_F(SequenceTest, NextFrameAndFixedStepCadence) {
  timeline->StartSequence(timeline->Frames());
  timeline->StartSequence(timeline->FixedSteps(5));  // 5 x 0.02 s = 0.1 s = frame 6
  engine.RunFrames(10);
  EXPECT_EQ(timeline->marks, (std::vector<std::string>{"f0@0", "f1@1", "f2@2", "fixed@6"}));
}

TEST_F(SequenceTest, WaitUntilPollsEachFrame) {
  bool open = false;
  timeline->StartSequence(timeline->Until(open));
  engine.RunFrames(3);
  EXPECT_TRUE(timeline->marks.empty());
  // Set between frames 3 and 4, so the poll in frame 4 is the first to see it.
  open = true;
  engine.RunFrame();
  EXPECT_EQ(timeline->marks, (std::vector<std::string>{"until@4"}));
}

TEST_F(SequenceTest, AwaitingAChildWaitsForItsEnd) {
  auto ref = timeline->StartSequence(timeline->Parent());
  EXPECT_TRUE(ref.IsRunning());
  engine.RunFor(0.5);
  // The child's 0.1 s is 6 frames. The parent resumes one frame after the child ends, in frame 7,
  // while a child without waits costs no frame, so the last three marks share that number.
  EXPECT_EQ(timeline->marks,
            (std::vector<std::string>{"child@0", "child-end@6", "parent-after-child@7", "instant@7",
                                      "parent-after-instant@7"}));
  EXPECT_FALSE(ref.IsRunning());
  EXPECT_EQ(timeline->RunningSequenceCount(), 0u);
}

TEST_F(SequenceTest, StopAllFromInsideEndsTheCallerAtItsNextWaitButNotItsSuccessor) {
  auto other = timeline->StartSequence(timeline->Forever());
  timeline->StartSequence(timeline->Changer());
  engine.RunFrames(5);
  EXPECT_FALSE(other.IsRunning());
  EXPECT_EQ(timeline->marks,
            (std::vector<std::string>{"successor@1", "changer-after-stop@1", "successor-2@2"}));
  EXPECT_EQ(timeline->RunningSequenceCount(), 0u);
}

TEST_F(SequenceTest, DeactivationStopsAndInactiveObjectsRefuseToStart) {
  auto ref = timeline->StartSequence(timeline->Waits(1));
  engine.RunFrames(2);
  timeline->Owner().SetActive(false);
  // Deactivation stops the sequence at once, with no frame run in between.
  EXPECT_FALSE(ref.IsRunning());
  // The refused sequence never begins: the final list holds only the first `begin@0`.
  auto refused = timeline->StartSequence(timeline->Waits(1));
  EXPECT_FALSE(refused.IsRunning());
  EXPECT_TRUE(engine.Log().Contains("Sequence not started: \"Timeline\" is inactive"));
  timeline->Owner().SetActive(true);
  engine.RunFor(2);
  EXPECT_EQ(timeline->marks, (std::vector<std::string>{"begin@0"}))
      << "a stopped one never resumes";
}

TEST_F(SequenceTest, StopOneLeavesTheOthers) {
  auto a = timeline->StartSequence(timeline->Forever());
  auto b = timeline->StartSequence(timeline->Frames());
  timeline->StopSequence(a);
  engine.RunFrames(3);
  EXPECT_FALSE(a.IsRunning());
  EXPECT_EQ(timeline->marks.back(), "f2@2");
}

TEST_F(SequenceTest, NeverOutlivesItsBehaviour) {
  auto ref = timeline->StartSequence(timeline->Forever());
  // The Timeline is gone after the next frames, so `timeline` must not be used until it is
  // assigned anew below.
  timeline->Owner().Destroy();
  engine.RunFrames(2);
  EXPECT_FALSE(ref.IsRunning());
  EXPECT_EQ(engine.BehaviourCount(), 0u);
  // A scene load takes the rest with it; the sanitizer build catches any frame left behind.
  timeline = LoadTimelineScene(engine);
  // The 10 s wait is still pending when the scene is loaded again, so the coroutine has to be
  // destroyed while suspended.
  timeline->StartSequence(timeline->Waits(10));
  engine.Scenes().LoadSceneNow("Test");
  engine.RunFrames(2);
}

}  // namespace
