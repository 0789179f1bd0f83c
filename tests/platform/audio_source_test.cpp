/*
 * Plays clips through AudioSource components inside a real Engine, then checks what IsPlaying
 * reports as frames pass and which events the recording backend collected. The fixture builds a
 * scene with one object and one registered clip of 1.0 s before each test body, so every fixture
 * test starts with its own engine and an empty event list, and event indices count from that
 * test's first call. The two tests at the end turn to the audio system itself: its clip registry
 * and the swapping of its backend.
 */
#include "platform/audio_source.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio_system.h"
#include "platform/engine.h"

namespace {

using platform::AudioBackend;
using platform::AudioCategory;
using platform::AudioClip;
using platform::AudioEvent;
using platform::AudioEventKind;
using platform::AudioPlayRequest;
using platform::AudioSource;
using platform::Engine;
using platform::NullAudioBackend;
using platform::Scene;
using platform::SceneObject;

constexpr double kFrame = 1.0 / 60;

class AudioSourceTest : public ::testing::Test {
 protected:
  // The frame run here means that engine time may already have moved, so tests compare event times
  // with a reading taken at the play call, not with zero.
  AudioSourceTest() {
    engine_.Scenes().AddScene("A", [](Scene& scene) { scene.CreateObject("Speaker"); });
    engine_.Scenes().LoadSceneNow("A");
    engine_.RunFrames(1);
    clip_ = engine_.Audio().AddClip({"Chime", 1.0f});
  }

  SceneObject& Speaker() { return *engine_.FindObject("Speaker"); }
  // Each call adds one more component to the same object, so sources from earlier calls stay
  // attached beside the new one.
  AudioSource& NewSource() {
    auto& source = Speaker().AddComponent<AudioSource>();
    source.SetClip(clip_);
    return source;
  }
  // Holds while the recording backend is installed; Recorder() is null after another backend
  // replaces it.
  const std::vector<AudioEvent>& Events() { return engine_.Audio().Recorder()->Events(); }

  Engine engine_;
  const AudioClip* clip_ = nullptr;
};

struct TimingCase {
  const char* label;
  float delay;
  float pitch;
  double audibleFor;  // seconds from the play call until it ends
};

// The end is delay + length / |pitch|. "delayed and fast" gives 1 + 1.0 / 4 = 1.25 s, and
// "reversed" gives 1.0 / |-2| = 0.5 s, so the sign of the pitch does not matter.
TEST_F(AudioSourceTest, PlaysForDelayPlusLengthOverPitch) {
  const std::vector<TimingCase> cases = {
      {"plain", 0, 1, 1.0},     {"delayed", 0.5f, 1, 1.5}, {"fast", 0, 2, 0.5},
      {"reversed", 0, -2, 0.5}, {"slow", 0, 0.5f, 2.0},    {"delayed and fast", 1, 4, 1.25},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.label);
    AudioSource& source = NewSource();
    source.SetPitch(c.pitch);
    source.PlayDelayed(c.delay);
    EXPECT_TRUE(source.IsPlaying());
    // Stops one frame short of the end so that the next frame has to cross it; a source ending a
    // frame early or late fails.
    engine_.RunFor(c.audibleFor - kFrame);
    EXPECT_TRUE(source.IsPlaying());
    engine_.RunFrames(1);
    EXPECT_FALSE(source.IsPlaying());
  }
}

TEST_F(AudioSourceTest, LoopPlaysUntilStopped) {
  AudioSource& source = NewSource();
  source.SetLoop(true);
  source.PlayDelayed(0.5f);
  // Without the loop this would have ended at 0.5 + 1.0 = 1.5 s.
  engine_.RunFor(30);
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromNow) {
  AudioSource& source = NewSource();
  source.Play();
  engine_.RunFor(0.8);
  source.Play();
  // Now 1.6 s after the first play, past its end, but 0.8 s into the second. The next 0.3 s bring
  // that to 1.1 s.
  engine_.RunFor(0.8);
  EXPECT_TRUE(source.IsPlaying());
  engine_.RunFor(0.3);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, NothingPlaysWithoutClip) {
  // Added directly, because NewSource would assign a clip.
  AudioSource& source = Speaker().AddComponent<AudioSource>();
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(Events().empty());
}

TEST_F(AudioSourceTest, ChangingClipStopsPlayback) {
  AudioSource& source = NewSource();
  source.Play();
  source.SetClip(engine_.Audio().AddClip({"Gong", 3.0f}));
  EXPECT_FALSE(source.IsPlaying());
  // Must be an ASSERT, since the next lines index the list. The Stop carries the old clip's name,
  // so it has to be sent before the source forgets that clip.
  ASSERT_EQ(Events().size(), 2u);
  EXPECT_EQ(Events()[1].kind, AudioEventKind::Stop);
  EXPECT_EQ(Events()[1].clipName, "Chime");
}

TEST_F(AudioSourceTest, RecordsPlayVolumeAndStop) {
  AudioSource& source = NewSource();
  source.SetCategory(AudioCategory::Music);
  source.SetVolume(0.8f);
  const double playedAt = engine_.GetTime().TimeSinceStart();
  source.PlayDelayed(0.25f);
  // The 0.25 s delay has not run out, yet the change is sent: a waiting source already counts as
  // playing.
  source.SetVolume(0.4f);
  source.SetVolume(0.4f);  // unchanged: not sent again
  engine_.RunFrames(3);
  source.Stop();
  source.Stop();           // already stopped: not sent again
  source.SetVolume(0.1f);  // silent source: nothing to tell

  // One play, one volume change and one stop. The volume set before playing made no event of its
  // own but travels in the play event.
  ASSERT_EQ(Events().size(), 3u);
  const AudioEvent& play = Events()[0];
  EXPECT_EQ(play.kind, AudioEventKind::Play);
  EXPECT_EQ(play.clipName, "Chime");
  EXPECT_EQ(play.category, AudioCategory::Music);
  // The time is that of the call; the delay is kept in its own field and not added.
  EXPECT_DOUBLE_EQ(play.time, playedAt);
  EXPECT_FLOAT_EQ(play.delay, 0.25f);
  EXPECT_FLOAT_EQ(play.volume, 0.8f);
  EXPECT_EQ(Events()[1].kind, AudioEventKind::Volume);
  EXPECT_FLOAT_EQ(Events()[1].volume, 0.4f);
  EXPECT_EQ(Events()[2].kind, AudioEventKind::Stop);
  EXPECT_NEAR(Events()[2].time, playedAt + 3 * kFrame, 1e-9);
}

TEST_F(AudioSourceTest, VolumeIsClamped) {
  AudioSource& source = NewSource();
  source.SetVolume(1.5f);
  EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
  source.SetVolume(-1);
  EXPECT_FLOAT_EQ(source.Volume(), 0.0f);
}

TEST_F(AudioSourceTest, DestroyedSourceStopsOnlyIfStillPlaying) {
  SceneObject& ringing = Speaker().CreateChild("Ringing");
  SceneObject& finished = Speaker().CreateChild("Finished");
  auto& ringingSource = ringing.AddComponent<AudioSource>();
  ringingSource.SetClip(clip_);
  ringingSource.SetLoop(true);
  ringingSource.Play();
  auto& finishedSource = finished.AddComponent<AudioSource>();
  finishedSource.SetClip(clip_);
  finishedSource.Play();
  // Outlasts the 1.0 s clip, so the second source ends by itself, which records no Stop, while the
  // looping one goes on.
  engine_.RunFor(1.5);
  const int ringingId = Events()[0].sourceId;

  ringing.Destroy();
  finished.Destroy();
  engine_.RunFrames(1);

  // Two plays, then a single Stop, which must belong to the looping source.
  ASSERT_EQ(Events().size(), 3u);
  EXPECT_EQ(Events()[2].kind, AudioEventKind::Stop);
  EXPECT_EQ(Events()[2].sourceId, ringingId);
}

TEST_F(AudioSourceTest, PlayedSinceListsNewEffectsOnly) {
  const AudioClip* theme = engine_.Audio().AddClip({"Theme", 60});
  AudioSource& effect = NewSource();
  AudioSource& music = Speaker().AddComponent<AudioSource>();
  music.SetClip(theme);
  music.SetCategory(AudioCategory::Music);
  NullAudioBackend& recorder = *engine_.Audio().Recorder();
  std::size_t cursor = 0;

  effect.Play();
  music.Play();
  effect.SetVolume(0.5f);
  // The cursor moves past all three entries, though the music play and the volume change are left
  // out of the result. That is why asking again at once gives nothing.
  EXPECT_EQ(recorder.PlayedSince(cursor), std::vector<std::string>{"Chime"});
  EXPECT_EQ(cursor, recorder.Events().size());
  EXPECT_TRUE(recorder.PlayedSince(cursor).empty());
  effect.Play();
  EXPECT_EQ(recorder.PlayedSince(cursor), std::vector<std::string>{"Chime"});
}

TEST(AudioSystemTest, ClipRegistryKeepsFirstAndStablePointers) {
  platform::DebugLog log;
  platform::AudioSystem audio(log);
  const AudioClip* first = audio.AddClip({"Chime", 1.0f});
  // Enough additions to make a growing container move its elements; the pointer handed out first
  // must survive that.
  for (int i = 0; i < 200; ++i) audio.AddClip({"Clip" + std::to_string(i), 1});
  EXPECT_EQ(audio.FindClip("Chime"), first);
  EXPECT_EQ(first->name, "Chime");

  EXPECT_EQ(audio.AddClip({"Chime", 1.0f}), first);
  EXPECT_TRUE(log.Lines().empty());
  // A known name returns the first clip unchanged. An equal length passes silently, while a
  // different one adds a log line.
  EXPECT_EQ(audio.AddClip({"Chime", 2.0f}), first);
  EXPECT_FLOAT_EQ(first->length, 1.0f);
  EXPECT_EQ(log.Lines().size(), 1u);

  EXPECT_EQ(audio.AddClip({"", 1}), nullptr);
  EXPECT_EQ(audio.FindClip("Missing"), nullptr);
}

// Counts what a real mixer would be told.
class CountingBackend : public AudioBackend {
 public:
  // The counter is a local of the test and the engine outlives it, so calls made during teardown,
  // such as Stop, must not touch plays_.
  explicit CountingBackend(int& plays) : plays_(plays) {}
  void Play(int, const AudioClip&, const AudioPlayRequest&) override { ++plays_; }
  void Stop(int, double) override {}
  void SetVolume(int, float, double) override {}

 private:
  int& plays_;
};

TEST_F(AudioSourceTest, ReplacedBackendReceivesPlayback) {
  int plays = 0;
  engine_.Audio().SetBackend(std::make_unique<CountingBackend>(plays));
  engine_.Audio().SetBackend(nullptr);  // ignored
  NewSource().Play();
  EXPECT_EQ(plays, 1);
  // The recorder went away with the backend that was replaced.
  EXPECT_EQ(engine_.Audio().Recorder(), nullptr);
}

}  // namespace
