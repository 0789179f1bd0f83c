/*
 * Steps an engine by frames of 1/60 s and checks how a player turns a clip's tracks into sprites,
 * colours, positions and events, and how it counts time. Play() applies the pose at time 0 at
 * once, and later frames move it on. The fixture gives a hero with a sprite renderer and two
 * clips; the interface tests build their own engine with an image or a label instead. The last
 * group covers clips without tracks, whose players sleep outside the update list and must still
 * report the right time.
 */
#include "platform/animation_player.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"

namespace platform {
namespace {

// Each sprite is held for 0.25 s, or 15 frames, and the loop starts again after 30.
AnimationClip LoopingIdle() {
  AnimationClip clip{.name = "Idle", .length = 0.5f, .loop = true};
  clip.sprites.keys = {{0, "Hero/idle_0"}, {0.25f, "Hero/idle_1"}};
  return clip;
}

// Halfway, at 0.25 s, the alpha is 0.5, y is 1 and the x scale is 0.75, while the sprite is still
// the first one, as the second begins at 0.4 s.
AnimationClip FadingVanish() {
  AnimationClip clip{.name = "Vanish", .length = 0.5f};
  clip.sprites.keys = {{0, "Hero/vanish_0"}, {0.4f, "Hero/vanish_1"}};
  clip.fades.keys = {{0, 1}, {0.5f, 0}};
  clip.moves.keys = {{0, {0, 0, 0}}, {0.5f, {0, 2, 0}}};
  clip.scales.keys = {{0, {1, 1, 1}}, {0.5f, {0.5f, 0.5f, 1}}};
  return clip;
}

class AnimationPlayerTest : public ::testing::Test {
 protected:
  // The members below are complete when this body runs, so the renderer is added after the player
  // and the clips before the set is handed over.
  AnimationPlayerTest() {
    set_.AddClip(LoopingIdle());
    set_.AddClip(FadingVanish());
    hero_.AddComponent<SpriteRenderer>();
    player_.SetAnimationSet(&set_);
  }

  // Sprites are compared by address, so this relies on the resources giving the same pointer for
  // the same path.
  const Sprite* SpriteOf(const char* path) { return engine_.GetResources().LoadSprite(path); }
  SpriteRenderer& Renderer() { return *hero_.GetComponent<SpriteRenderer>(); }

  Engine engine_;
  AnimationSet set_{"Hero"};
  // hero_ and player_ refer to objects owned by engine_'s scene. They are initialised in
  // declaration order, so engine_ has to come first and hero_ before player_.
  SceneObject& hero_ = engine_.ActiveScene().CreateObject("Hero");
  AnimationPlayer& player_ = hero_.AddComponent<AnimationPlayer>();
};

TEST_F(AnimationPlayerTest, LoopingClipStepsFramesAndKeepsCounting) {
  player_.Play("Idle");
  EXPECT_EQ(player_.CurrentStateName(), "Idle");
  EXPECT_EQ(Renderer().GetSprite(), SpriteOf("Hero/idle_0"));  // applied at once
  EXPECT_FLOAT_EQ(player_.NormalizedTime(), 0);

  // 14 frames are about 0.233 s, just short of the second key.
  engine_.RunFrames(14);
  EXPECT_EQ(Renderer().GetSprite(), SpriteOf("Hero/idle_0"));
  engine_.RunFrames(1);  // 15 frames = 0.25 s
  EXPECT_EQ(Renderer().GetSprite(), SpriteOf("Hero/idle_1"));
  // 30 frames in all make 0.5 s, the clip's full length, so the first sprite is back.
  engine_.RunFrames(15);
  EXPECT_EQ(Renderer().GetSprite(), SpriteOf("Hero/idle_0"));
  engine_.RunFor(0.25);
  // The time does not wrap with the loop: 0.75 s played in a clip of 0.5 s gives 1.5.
  EXPECT_NEAR(player_.NormalizedTime(), 1.5f, 1e-4f);
}

TEST_F(AnimationPlayerTest, ClipThatDoesNotLoopHoldsItsLastPose) {
  player_.Play("Vanish");
  engine_.RunFor(0.25);
  EXPECT_NEAR(Renderer().GetColor().a, 0.5f, 1e-4f);
  EXPECT_NEAR(hero_.LocalPosition().y, 1, 1e-4f);
  EXPECT_NEAR(hero_.LocalScale().x, 0.75f, 1e-4f);

  // 1.25 s in all is far beyond the end. The test asks only for a normalized time of at least 1,
  // and for the values of the last keys.
  engine_.RunFor(1);
  EXPECT_GE(player_.NormalizedTime(), 1);
  EXPECT_EQ(Renderer().GetSprite(), SpriteOf("Hero/vanish_1"));
  EXPECT_FLOAT_EQ(Renderer().GetColor().a, 0);
  EXPECT_EQ(hero_.LocalPosition(), (Vector3{0, 2, 0}));
}

TEST_F(AnimationPlayerTest, TouchesOnlyWhatTheClipHasTracksFor) {
  AnimationClip tintOnly{.name = "Flash", .length = 1};
  tintOnly.tints.keys = {{0, {1, 0, 0, 1}}};
  // The clip is added after the set was given to the player, and Play() must still find it.
  set_.AddClip(tintOnly);
  const Sprite* statue = SpriteOf("Statue");
  Renderer().SetSprite(statue);
  // Alpha, sprite and position get unusual values before Play(), so any write to a property
  // without a track would show.
  Renderer().SetColor({1, 1, 1, 0.3f});
  hero_.SetLocalPosition({4, 5, 6});

  player_.Play("Flash");
  engine_.RunFrames(3);
  EXPECT_EQ(Renderer().GetSprite(), statue);
  EXPECT_EQ(Renderer().GetColor(), (Color{1, 0, 0, 0.3f}));  // tint leaves alpha alone
  EXPECT_EQ(hero_.LocalPosition(), (Vector3{4, 5, 6}));
}

TEST(AnimationPlayerOnInterface, AnImageTakesTheSpriteAndFadeTracks) {
  Engine engine;
  AnimationSet set{"Banner"};
  set.AddClip(FadingVanish());
  SceneObject& banner = engine.ActiveScene().CreateObject("Banner");
  Image& image = banner.AddComponent<Image>();
  image.SetColor({0.2f, 0.4f, 0.6f, 1});
  auto& player = banner.AddComponent<AnimationPlayer>();
  player.SetAnimationSet(&set);
  player.Play("Vanish");
  engine.RunFor(0.25);
  // At 0.25 s the second sprite, due at 0.4 s, has not started.
  EXPECT_EQ(image.GetSprite(), engine.GetResources().LoadSprite("Hero/vanish_0"));
  EXPECT_NEAR(image.GetColor().a, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(image.GetColor().b, 0.6f) << "a fade leaves the colour alone";
  engine.RunFor(1);
  EXPECT_EQ(image.GetSprite(), engine.GetResources().LoadSprite("Hero/vanish_1"));
}

// Menus fade their texts in with the panel they sit on.
TEST(AnimationPlayerOnInterface, ALabelTakesTheFadeTrackAndKeepsItsColour) {
  Engine engine;
  AnimationSet set{"Title"};
  set.AddClip(FadingVanish());
  SceneObject& title = engine.ActiveScene().CreateObject("Title");
  TextLabel& label = title.AddComponent<TextLabel>();
  label.SetColor({0.1f, 0.9f, 0.6f, 1});
  auto& player = title.AddComponent<AnimationPlayer>();
  player.SetAnimationSet(&set);
  player.Play("Vanish");
  // The clip's sprite track has no picture to change here, and the fade must work all the same.
  engine.RunFor(0.25);
  EXPECT_NEAR(label.GetColor().a, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(label.GetColor().g, 0.9f);
  engine.RunFor(1);
  EXPECT_FLOAT_EQ(label.GetColor().a, 0);
}

// Builders may add the picture after the player has started: the looks still reach it.
TEST(AnimationPlayerOnInterface, APictureAddedLaterTakesTheLooks) {
  Engine engine;
  AnimationSet set{"Hero"};
  set.AddClip(LoopingIdle());
  SceneObject& hero = engine.ActiveScene().CreateObject("Hero");
  auto& player = hero.AddComponent<AnimationPlayer>();
  player.SetAnimationSet(&set);
  player.Play("Idle");
  // The clip runs for two frames with nothing to draw on, and its time counts from Play(), not
  // from when the renderer arrives.
  engine.RunFrames(2);
  auto& renderer = hero.AddComponent<SpriteRenderer>();
  engine.RunFrames(1);
  EXPECT_EQ(renderer.GetSprite(), engine.GetResources().LoadSprite("Hero/idle_0"));
  // 3 frames and another 15 make 0.3 s, past the key at 0.25 s. Had the clip started over with the
  // renderer, the margin would be gone.
  engine.RunFor(0.25);
  EXPECT_EQ(renderer.GetSprite(), engine.GetResources().LoadSprite("Hero/idle_1"));
}

TEST_F(AnimationPlayerTest, UnknownStateWarnsAndChangesNothing) {
  player_.Play("Idle");
  engine_.RunFrames(6);
  // Six frames into the clip the time is not 0, so a restart by the unknown name would show.
  const float before = player_.NormalizedTime();
  player_.Play("Jump");
  EXPECT_TRUE(engine_.Log().Contains("Animator \"Hero\": no state \"Jump\""));
  EXPECT_EQ(player_.CurrentStateName(), "Idle");
  EXPECT_FLOAT_EQ(player_.NormalizedTime(), before);
}

TEST_F(AnimationPlayerTest, WithoutASetThereIsNothingToPlay) {
  // Taking the set away leaves the player usable: it lists no clips, and Play() gives the same
  // warning as for an unknown name.
  player_.SetAnimationSet(nullptr);
  EXPECT_TRUE(player_.Clips().empty());
  player_.Play("Idle");
  EXPECT_TRUE(engine_.Log().Contains("Animator \"Hero\": no state \"Idle\""));
  EXPECT_EQ(player_.CurrentStateName(), "");
  EXPECT_FLOAT_EQ(player_.NormalizedTime(), 0);

  player_.SetAnimationSet(&set_);
  ASSERT_EQ(player_.Clips().size(), 2u);
  // Clips are listed in the order they were added to the set.
  EXPECT_EQ(player_.Clips()[1].name, "Vanish");
  EXPECT_FLOAT_EQ(player_.Clips()[1].length, 0.5f);
}

TEST_F(AnimationPlayerTest, DisabledPlayerStandsStillUntilRestarted) {
  player_.Play("Vanish");
  engine_.RunFor(0.25);
  const float before = player_.NormalizedTime();
  player_.SetEnabled(false);
  // Sets the alpha by hand as a probe: a player still applying its fade would overwrite the 1
  // within the next second.
  Renderer().SetColor({1, 1, 1, 1});
  engine_.RunFor(1);
  EXPECT_FLOAT_EQ(player_.NormalizedTime(), before);
  EXPECT_FLOAT_EQ(Renderer().GetColor().a, 1);  // not applied either

  // The restart idiom: disable, enable, play.
  player_.SetEnabled(true);
  // Playing the state that was already current still starts it from 0 and applies its first pose
  // at once.
  player_.Play("Vanish");
  EXPECT_FLOAT_EQ(player_.NormalizedTime(), 0);
  EXPECT_EQ(Renderer().GetSprite(), SpriteOf("Hero/vanish_0"));
  engine_.RunFrames(15);
  EXPECT_NEAR(player_.NormalizedTime(), 0.5f, 1e-4f);
}

TEST_F(AnimationPlayerTest, AnotherSetStopsTheState) {
  AnimationSet other("Statue");
  // The other set also has a clip named Idle, yet the state is cleared. It is the change of set
  // that counts, not whether the name still exists.
  other.AddClip(LoopingIdle());
  player_.Play("Idle");
  player_.SetAnimationSet(&other);
  EXPECT_EQ(player_.AnimationSetInUse(), &other);
  EXPECT_EQ(player_.CurrentStateName(), "");
  EXPECT_FLOAT_EQ(player_.NormalizedTime(), 0);
}

// Plays a state in its own Update of frame 3, to check that update order does not matter.
class PlaysInUpdate : public Behaviour {
 public:
  void Update() override {
    // Frame 3 only, since a call in each frame would keep setting the clip back to 0.
    if (GetTime().FrameCount() == 3) player->Play("Vanish");
  }
  AnimationPlayer* player = nullptr;
};

TEST_F(AnimationPlayerTest, PlayedTimeDoesNotDependOnUpdateOrder) {
  // Behaviours update in creation order: this one after the hero's player...
  engine_.ActiveScene().CreateObject("After").AddComponent<PlaysInUpdate>().player = &player_;
  // ...and this one before the statue's.
  auto& before = engine_.ActiveScene().CreateObject("Before").AddComponent<PlaysInUpdate>();
  // Created after the behaviour that starts it, so the statue's player has its turn later in the
  // same frame, while the hero's has already had its turn.
  SceneObject& statue = engine_.ActiveScene().CreateObject("Statue");
  statue.AddComponent<SpriteRenderer>();
  before.player = &statue.AddComponent<AnimationPlayer>();
  before.player->SetAnimationSet(&set_);

  // The state starts in frame 3 and runs for six more, so both must show 0.1 s of 0.5 s, or 0.2.
  // If the starting frame counted for the player that updates later, it would be one frame ahead.
  engine_.RunFrames(3 + 6);
  EXPECT_NEAR(player_.NormalizedTime(), 6 / 60.0f / 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(before.player->NormalizedTime(), player_.NormalizedTime());
}

class AnimationPlayerEventTest : public AnimationPlayerTest {
 protected:
  AnimationPlayerEventTest() {
    AnimationClip step{.name = "Step", .length = 0.5f, .loop = true};
    // One event sits at the very start and one halfway, so the tests cover both the firing inside
    // Play() and the firing as frames pass.
    step.events = {{0, "Lift"}, {0.25f, "Land"}};
    set_.AddClip(step);
    // Replaces any handler set before, as the test with its own handler relies on.
    player_.SetEventHandler([this](const std::string& name) { events_.push_back(name); });
  }
  std::vector<std::string> events_;
};

TEST_F(AnimationPlayerEventTest, FireOnceAsPlaybackPassesThemOnEveryLoop) {
  player_.Play("Step");
  EXPECT_EQ(events_, (std::vector<std::string>{"Lift"}));  // time 0 fires on play
  engine_.RunFrames(14);
  EXPECT_EQ(events_.size(), 1u);
  // Frame 15 reaches 0.25 s and fires Land; the frame after it must not fire it again.
  engine_.RunFrames(1);
  EXPECT_EQ(events_, (std::vector<std::string>{"Lift", "Land"}));
  engine_.RunFrames(1);
  EXPECT_EQ(events_.size(), 2u);
  // 46 frames in all are about 0.77 s. The loop passes Lift again at 0.5 s and Land at 0.75 s, so
  // each has fired twice.
  engine_.RunFor(0.5);
  EXPECT_EQ(events_, (std::vector<std::string>{"Lift", "Land", "Lift", "Land"}));
}

TEST_F(AnimationPlayerEventTest, HandlerThatPlaysAnotherStateEndsTheOldEvents) {
  player_.SetEventHandler([this](const std::string& name) {
    events_.push_back(name);
    // This runs inside Play("Step"), because Lift sits at time 0. The inner Play() must win, so
    // when the outer one resumes it may neither restore Step nor leave Land to fire later.
    if (name == "Lift") player_.Play("Idle");
  });
  player_.Play("Step");
  engine_.RunFor(1);
  EXPECT_EQ(events_, (std::vector<std::string>{"Lift"}));
  EXPECT_EQ(player_.CurrentStateName(), "Idle");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A clip that only times a state has nothing to do per frame; its time must still count, and
// stand still while the player is disabled.
// A skipped page plays its rest three times faster, whether or not its clip has tracks to apply
// every frame (a clip without them sleeps out of the update list and counts its time on waking).
TEST(AnimationPlayerTiming, ASpeedUpPlaysTheRestFasterAwakeOrAsleep) {
  // The first clip has no tracks, so its player sleeps; the second has tracks and updates in each
  // frame. Both must come to the same amount of time.
  for (AnimationClip clip : {AnimationClip{.name = "Page", .length = 2.0f}, FadingVanish()}) {
    SCOPED_TRACE(clip.name);
    Engine engine;
    AnimationSet set{"Pages"};
    set.AddClip(clip);
    SceneObject& page = engine.ActiveScene().CreateObject("Page");
    page.AddComponent<Image>();
    auto& player = page.AddComponent<AnimationPlayer>();
    player.SetAnimationSet(&set);
    player.Play(clip.name);
    engine.RunFrames(6);  // 0.1 s at the clip's pace
    // The new speed applies only from here on: 0.1 s at speed 1 and 0.3 s at speed 3 make 0.4 s,
    // which is 0.2 of the long clip and 0.8 of the short one. A sleeping player that applied the
    // new speed to all the time since Play() would arrive at 0.6 s.
    player.SetSpeed(3);
    engine.RunFrames(6);  // 0.3 s of the clip
    EXPECT_NEAR(player.NormalizedTime(), 0.4f / clip.length, 1e-3f);
    // A negative speed holds the clip where it is, so the expected time stays at 0.4 s.
    player.SetSpeed(-1);
    engine.RunFrames(6);
    EXPECT_NEAR(player.NormalizedTime(), 0.4f / clip.length, 1e-3f) << "never runs backwards";
  }
}

TEST(AnimationPlayerTiming, ClipWithoutTracksKeepsTimeWhileOutOfTheUpdateList) {
  Engine engine;
  AnimationSet set{"Cursor"};
  set.AddClip(AnimationClip{.name = "Blink", .length = 1.0f, .loop = true});
  SceneObject& cursor = engine.ActiveScene().CreateObject("Cursor");
  auto& player = cursor.AddComponent<AnimationPlayer>();
  player.SetAnimationSet(&set);
  player.Play("Blink");
  engine.RunFrames(30);
  // Confirms that the player really is asleep, as otherwise the time checks below would not test
  // the counting on waking.
  EXPECT_TRUE(player.UpdatesAsleep());
  EXPECT_NEAR(player.NormalizedTime(), 0.5f, 1e-4);
  // The 30 disabled frames must be left out, though a sleeping player works out its time from how
  // long it has been playing.
  player.SetEnabled(false);
  engine.RunFrames(30);
  EXPECT_NEAR(player.NormalizedTime(), 0.5f, 1e-4) << "disabled players do not advance";
  player.SetEnabled(true);
  engine.RunFrames(30);
  // The wider tolerance leaves room for one frame, about 0.017 of this one-second clip, around the
  // moment of enabling.
  EXPECT_NEAR(player.NormalizedTime(), 1.0f, 0.02f);
  // A replay has to reset the counted time of a sleeping player too, so six frames later it shows
  // 0.1 and not 1.1.
  player.Play("Blink");
  EXPECT_FLOAT_EQ(player.NormalizedTime(), 0);
  engine.RunFrames(6);
  EXPECT_NEAR(player.NormalizedTime(), 0.1f, 1e-4);
}

}  // namespace
}  // namespace platform
