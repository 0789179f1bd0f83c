/*
 * Runs the audio manager inside a real engine and checks what reaches the audio system. The
 * fixture registers two scenes that contain a manager and one that has none; a test loads a scene,
 * calls the manager, advances simulated frames and then reads the recorder's events, the sources'
 * volumes and the manager's static state. Those statics outlive a single engine, so they are reset
 * before each test. The timing checks lean on three durations: half a second to fade a loop or
 * once-sound, one second to fade out old music, and the offset passed to PlayTrack.
 */
#include "audio/audio_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "audio/sound_catalogue.h"
#include "platform/audio_system.h"
#include "platform/engine.h"
#include "platform/persistent_store.h"
#include "progress/save_data.h"

namespace skarnwell {
namespace {

using platform::AudioCategory;
using platform::AudioEvent;
using platform::AudioEventKind;
using platform::AudioSource;
using platform::Engine;
using platform::Scene;
using platform::SceneObject;

// Length of one frame in seconds; the timing checks use multiples of it as tolerance, because
// events can only happen on frame boundaries.
constexpr double kFrame = 1.0 / 60;
constexpr const char* kMenuMusic = "Skarnwell_MainMenus";
constexpr const char* kAreaMusic = "Skarnwell_Area_01";
constexpr const char* kLoop = "Enemy_Stunned_Loop";

class AudioManagerTest : public ::testing::Test {
 protected:
  // The manager's instance, track pointers and verifiers are static, so without the reset a test
  // would start with whatever the previous one left. Two manager scenes are needed to provoke a
  // duplicate; "Empty" shows the kept manager working where the scene brings none.
  AudioManagerTest() {
    AudioManager::ResetRunState();
    AddManagerScene("A");
    AddManagerScene("B");
    engine_.Scenes().AddScene("Empty", [](Scene&) {});
  }

  // The scene builder runs on each load, so loading "B" after "A" creates a second manager. It
  // captures this, which is valid because the engine is a member of the fixture.
  void AddManagerScene(const char* name) {
    engine_.Scenes().AddScene(name, [this](Scene& scene) {
      auto& manager = scene.CreateObject("AudioManager").AddComponent<AudioManager>();
      ConfigureDefaultSounds(manager, engine_.Audio());
    });
  }

  // The extra frame lets a duplicate manager remove itself. The result is the static instance
  // rather than the loaded scene's own component, so after a second load it is still the first
  // manager. Loading "Empty" this way needs a manager kept from an earlier scene, since the
  // pointer is dereferenced.
  AudioManager& Load(const char* scene) {
    engine_.Scenes().LoadSceneNow(scene);
    engine_.RunFrames(1);
    return *AudioManager::instance;
  }

  // The setting is stored inverted: 1 means sound is off, 0 means it is on.
  void SetSoundOff(bool off) { engine_.Store().SetInt(SaveData::soundData, off ? 1 : 0); }
  double Now() const { return engine_.GetTime().TimeSinceStart(); }
  SceneObject* SoundObjects() { return engine_.FindObject("AudioSources"); }
  // The slots are reached through the static track pointers, so these helpers need a live manager
  // with configured tracks; both the pointer and its source are dereferenced.
  static AudioSource& SlotA() { return *AudioManager::trackA->source; }
  static AudioSource& SlotB() { return *AudioManager::trackB->source; }
  // Gives the source of a loop or once-sound by name. A missing name fails the test without ending
  // it, and the first entry's source is returned so that the caller still has a valid reference;
  // the list must therefore not be empty. Entries of the one-shot list have no source and cannot
  // be looked up here.
  static AudioSource& SourceOf(std::vector<Sound>& list, std::string_view name) {
    for (Sound& sound : list) {
      if (sound.name == name) return *sound.source;
    }
    ADD_FAILURE() << "no entry " << name;
    return *list.front().source;
  }

  const std::vector<AudioEvent>& Events() { return engine_.Audio().Recorder()->Events(); }
  // Collects copies of the Play events for one clip in the order they were recorded, so a result
  // stays usable while later frames add events.
  std::vector<AudioEvent> Plays(std::string_view clipName) {
    std::vector<AudioEvent> plays;
    for (const AudioEvent& event : Events()) {
      if (event.kind == AudioEventKind::Play && event.clipName == clipName) plays.push_back(event);
    }
    return plays;
  }

  Engine engine_;
};

// The manager moves to the kept scene while AudioSources stays in the active one. Loops and
// once-sounds own a source from the start; entries in sounds have none, since each one-shot gets
// an object of its own when played.
TEST_F(AudioManagerTest, WakingKeepsManagerAndGivesListedSoundsSources) {
  AudioManager& manager = Load("A");
  EXPECT_EQ(&manager.Owner().GetScene(), &engine_.KeptScene());
  ASSERT_NE(SoundObjects(), nullptr);
  EXPECT_EQ(&SoundObjects()->GetScene(), &engine_.ActiveScene());
  for (const Sound& sound : manager.sounds) EXPECT_EQ(sound.source, nullptr);
  for (const auto* list : {&manager.soundLoops, &manager.soundsOnce}) {
    for (const Sound& sound : *list) {
      ASSERT_NE(sound.source, nullptr);
      EXPECT_EQ(sound.source->Clip(), sound.clip);
      EXPECT_EQ(sound.source->Loop(), sound.loop);
    }
  }
  EXPECT_EQ(AudioManager::trackA, &manager.tracks[0]);
  EXPECT_EQ(AudioManager::trackB, &manager.tracks[1]);
  EXPECT_EQ(SlotA().Clip(), nullptr);
  EXPECT_EQ(SlotA().Category(), AudioCategory::Music);
  EXPECT_FALSE(SlotA().Loop());
}

TEST_F(AudioManagerTest, OneShotsPlayOnObjectsRemovedWhenOver) {
  struct Case {
    float delay;
  };
  for (const Case c : {Case{0}, Case{0.5f}}) {
    SCOPED_TRACE(c.delay);
    // The second round loads "A" again, so the manager is the one kept from the first round, while
    // AudioSources belongs to the freshly loaded scene and starts without children.
    AudioManager& manager = Load("A");
    const double length = manager.sounds.front().clip->length;  // Enemy_Alert
    manager.PlaySound("Enemy_Alert", c.delay);
    // Playing the same name twice must give two objects that sound together, not restart the
    // first.
    manager.PlaySound("Enemy_Alert", c.delay);

    SceneObject& parent = *SoundObjects();
    ASSERT_EQ(parent.ChildCount(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(parent.Child(i)->Name(), "Enemy_Alert");
      EXPECT_TRUE(parent.Child(i)->GetComponent<AudioSource>()->IsPlaying());
    }
    ASSERT_EQ(Plays("Enemy_Alert").size(), 2u);
    EXPECT_FLOAT_EQ(Plays("Enemy_Alert")[1].delay, c.delay);

    // The object must live for delay plus clip length, to the exact frame. A clip of 1 s with a
    // delay of 0.5 s would make 90 frames: still there after 89, gone after 90. Rounding keeps
    // floating-point error from shifting the count by one.
    const int frames = static_cast<int>(std::lround((length + c.delay) * 60));
    engine_.RunFrames(frames - 1);
    EXPECT_EQ(parent.ChildCount(), 2u);
    engine_.RunFrames(1);
    EXPECT_EQ(parent.ChildCount(), 0u);
    // The recorder keeps its events across scene loads, so the second case would otherwise count
    // four plays instead of two.
    engine_.Audio().Recorder()->Clear();
  }
}

TEST_F(AudioManagerTest, PlayingLoopIsNotRestarted) {
  AudioManager& manager = Load("A");
  manager.PlaySoundLoop(kLoop, 0);
  engine_.RunFor(3);
  // The loop is still sounding after three seconds, so this call must leave it alone: one Play
  // event in total.
  manager.PlaySoundLoop(kLoop, 0);
  EXPECT_EQ(Plays(kLoop).size(), 1u);
  EXPECT_TRUE(SourceOf(manager.soundLoops, kLoop).IsPlaying());
}

TEST_F(AudioManagerTest, LoopFadesOutInHalfASecondAndPlaysAgainAtFullVolume) {
  AudioManager& manager = Load("A");
  AudioSource& loop = SourceOf(manager.soundLoops, kLoop);
  manager.PlaySoundLoop(kLoop, 0);
  engine_.RunFor(1);

  manager.StopSoundLoop(kLoop);
  engine_.RunFor(0.25);
  // Half of the half-second fade has passed, so the volume should be about 0.5. One frame changes
  // it by about 0.033, and the tolerance allows for nearly two frames. The later checks fall at
  // 0.45 s, still playing, and 0.55 s, stopped.
  EXPECT_NEAR(loop.Volume(), 0.5f, 0.06f);
  engine_.RunFor(0.2);
  EXPECT_TRUE(loop.IsPlaying());
  engine_.RunFor(0.1);
  EXPECT_FALSE(loop.IsPlaying());
  EXPECT_FLOAT_EQ(loop.Volume(), 0);

  // The fade left the source at volume zero, so starting the loop again has to restore the volume
  // or it would play silently.
  manager.PlaySoundLoop(kLoop, 0);
  EXPECT_TRUE(loop.IsPlaying());
  EXPECT_FLOAT_EQ(loop.Volume(), 1);
}

TEST_F(AudioManagerTest, LoopStopsWithoutFadeOrAllTogether) {
  AudioManager& manager = Load("A");
  manager.PlaySoundLoop(kLoop, 0);
  manager.StopSoundLoopNoFade(kLoop);
  EXPECT_FALSE(SourceOf(manager.soundLoops, kLoop).IsPlaying());

  manager.PlaySoundLoop(kLoop, 0);
  // The delay means this loop has only just been scheduled when everything is stopped. Waiting 0.6
  // s outlasts both the delay and the half-second fade, so a loop that started late would be
  // caught.
  manager.PlaySoundLoop("Enemy_Firewall_Loop", 0.5f);
  manager.StopAllSoundLoops();
  engine_.RunFor(0.6);
  for (const Sound& sound : manager.soundLoops) EXPECT_FALSE(sound.source->IsPlaying());
}

TEST_F(AudioManagerTest, OnceSoundRestartsAndFadesOnlyWhenPlaying) {
  AudioManager& manager = Load("A");
  AudioSource& once = SourceOf(manager.soundsOnce, "UI_Alert_Message");
  // Stopping a once-sound that is not playing must not start a fade sequence.
  manager.StopSoundPlayingOnce("UI_Alert_Message");
  EXPECT_EQ(manager.RunningSequenceCount(), 0u);

  manager.PlaySoundOnce("UI_Alert_Message", 0);
  engine_.RunFor(0.5);
  // Unlike a loop, a once-sound that is already playing starts over, which shows as a second Play
  // event.
  manager.PlaySoundOnce("UI_Alert_Message", 0);
  EXPECT_EQ(Plays("UI_Alert_Message").size(), 2u);

  manager.StopSoundPlayingOnce("UI_Alert_Message");
  engine_.RunFor(0.25);
  EXPECT_NEAR(once.Volume(), 0.5f, 0.06f);
  engine_.RunFor(0.3);
  EXPECT_FALSE(once.IsPlaying());
}

TEST_F(AudioManagerTest, PlayingTheSameTrackAgainChangesNothing) {
  AudioManager& manager = Load("A");
  manager.PlayTrack(kMenuMusic, 5);
  ASSERT_TRUE(SlotA().IsPlaying());
  EXPECT_EQ(SlotA().Clip()->name, kMenuMusic);
  EXPECT_EQ(AudioManager::trackClipNameVerifier, kMenuMusic);
  engine_.RunFor(2);
  // The requested name matches the one the manager remembers, so no second alternation starts: the
  // sequence count stays at one and the volume is not faded.
  manager.PlayTrack(kMenuMusic, 5);
  engine_.RunFor(2);
  EXPECT_EQ(Plays(kMenuMusic).size(), 1u);
  EXPECT_EQ(manager.RunningSequenceCount(), 1u);
  EXPECT_FLOAT_EQ(SlotA().Volume(), 1);
}

TEST_F(AudioManagerTest, SlotsTakeTurnsOffsetBeforeTheClipEnds) {
  AudioManager& manager = Load("A");
  manager.PlayTrack(kMenuMusic, 5);  // a 60 s clip
  // With an offset of 5 s the next slot starts 55 s after the previous one, so plays fall at 0, 55
  // and 110 s. At 120 s slot A is in its second turn, while slot B, which started at 55 s, ended
  // at 115 s.
  engine_.RunFor(120);
  const auto plays = Plays(kMenuMusic);
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_EQ(plays[0].sourceId, plays[2].sourceId);
  EXPECT_NE(plays[0].sourceId, plays[1].sourceId);
  EXPECT_NEAR(plays[1].time - plays[0].time, 55, 2 * kFrame);
  EXPECT_NEAR(plays[2].time - plays[1].time, 55, 2 * kFrame);
  EXPECT_TRUE(SlotA().IsPlaying());
  EXPECT_FALSE(SlotB().IsPlaying());
}

TEST_F(AudioManagerTest, AnotherTrackFadesOutOverASecondThenFadesIn) {
  AudioManager& manager = Load("A");
  manager.PlayTrack(kMenuMusic, 5);
  // Stopping at 50 s stays ahead of the first handover at 55 s, so only slot A is sounding when
  // the track changes.
  engine_.RunFor(50);
  const double changedAt = Now();
  manager.PlayTrack(kAreaMusic, 5);

  engine_.RunFor(0.5);
  EXPECT_NEAR(SlotA().Volume(), 0.5f, 0.05f);
  EXPECT_EQ(SlotA().Clip()->name, kMenuMusic);
  engine_.RunFor(0.4);
  EXPECT_NEAR(SlotA().Volume(), 0.1f, 0.05f);

  // 0.9 s of the fade-out have passed. The new clip must start at about 1.0 s, so waiting up to
  // 0.5 s finds the exact frame without assuming it.
  ASSERT_TRUE(engine_.RunUntil([&] { return !Plays(kAreaMusic).empty(); }, 0.5));
  EXPECT_NEAR(Now() - changedAt, 1.0, 0.05);
  EXPECT_EQ(AudioManager::trackClipNameVerifier, kAreaMusic);
  // Both slots receive the new clip at the change, even though only slot A starts playing it now.
  EXPECT_EQ(SlotB().Clip()->name, kAreaMusic);
  EXPECT_LT(SlotA().Volume(), 0.1f);
  // The new music fades in over half a second, twice as fast as the old one faded out: half volume
  // after 0.25 s, full after 0.55 s.
  engine_.RunFor(0.25);
  EXPECT_NEAR(SlotA().Volume(), 0.5f, 0.06f);
  engine_.RunFor(0.3);
  EXPECT_FLOAT_EQ(SlotA().Volume(), 1);
  EXPECT_FLOAT_EQ(SlotB().Volume(), 1);

  // The old alternation is over; the new one takes turns on its own.
  engine_.RunFor(60);
  // Had the old alternation survived, the menu music would have started again about 5 s after the
  // change. The new track plays at the change and 55 s later; a third play would come only after
  // 110 s.
  EXPECT_EQ(Plays(kMenuMusic).size(), 1u);
  EXPECT_EQ(Plays(kAreaMusic).size(), 2u);
}

// Replacing the track ends running sequences, including a loop's fade. The loop is stopped 0.8 s
// into the one-second music fade-out, so it has about 0.2 s of its 0.5 s fade before the change
// cuts it off, leaving it near volume 0.6. It then keeps playing at that level, which the last
// three seconds confirm.
TEST_F(AudioManagerTest, TrackChangeEndsLoopFadeWhereItIs) {
  AudioManager& manager = Load("A");
  AudioSource& loop = SourceOf(manager.soundLoops, kLoop);
  manager.PlayTrack(kMenuMusic, 5);
  manager.PlaySoundLoop(kLoop, 0);
  manager.PlayTrack(kAreaMusic, 5);
  engine_.RunFor(0.8);
  manager.StopSoundLoop(kLoop);

  engine_.RunFor(0.4);
  const float reached = loop.Volume();
  EXPECT_GT(reached, 0.2f);
  EXPECT_LT(reached, 0.8f);
  engine_.RunFor(3);
  EXPECT_TRUE(loop.IsPlaying());
  EXPECT_FLOAT_EQ(loop.Volume(), reached);
}

TEST_F(AudioManagerTest, StoppedTrackCanStartAgain) {
  AudioManager& manager = Load("A");
  manager.PlayTrack(kMenuMusic, 5);
  engine_.RunFor(1);
  // Stopping also clears the remembered clip name. If it stayed, the next PlayTrack with the same
  // name would count as unchanged and start nothing.
  manager.StopTracks();
  EXPECT_FALSE(SlotA().IsPlaying());
  EXPECT_EQ(manager.RunningSequenceCount(), 0u);
  EXPECT_TRUE(AudioManager::trackClipNameVerifier.empty());

  manager.PlayTrack(kMenuMusic, 5);
  EXPECT_TRUE(SlotA().IsPlaying());
  EXPECT_EQ(Plays(kMenuMusic).size(), 2u);
}

TEST_F(AudioManagerTest, SoundOffStartsNothing) {
  AudioManager& manager = Load("A");
  // The manager reads the setting when a sound is requested, so switching it after the scene has
  // loaded still takes effect. No objects, events or track state may result.
  SetSoundOff(true);
  manager.PlaySound("Enemy_Alert", 0);
  manager.PlaySoundLoop(kLoop, 0);
  manager.PlaySoundOnce("UI_Alert_Message", 0);
  manager.PlayTrack(kMenuMusic, 5);
  engine_.RunFor(1);
  EXPECT_EQ(SoundObjects()->ChildCount(), 0u);
  EXPECT_TRUE(Events().empty());
  EXPECT_FALSE(AudioManager::trackPlayingVerifier);
}

TEST_F(AudioManagerTest, SoundOffStillStopsLoopsAndMusic) {
  AudioManager& manager = Load("A");
  manager.PlaySoundLoop(kLoop, 0);
  manager.PlayTrack(kMenuMusic, 5);
  SetSoundOff(true);
  manager.StopSoundLoopNoFade(kLoop);  // reads the setting: ignored
  EXPECT_TRUE(SourceOf(manager.soundLoops, kLoop).IsPlaying());

  // These two calls work with sound off, so music and loops that were already running can still be
  // silenced. The 0.6 s cover the loops' half-second fade.
  manager.StopAllSoundLoops();
  engine_.RunFor(0.6);
  manager.StopTracks();
  EXPECT_FALSE(SourceOf(manager.soundLoops, kLoop).IsPlaying());
  EXPECT_FALSE(SlotA().IsPlaying());
}

TEST_F(AudioManagerTest, NextSceneManagerRemovesItselfAndMusicGoesOn) {
  AudioManager& kept = Load("A");
  kept.PlayTrack(kMenuMusic, 5);
  kept.PlaySound("Enemy_Alert", 0);
  engine_.RunFor(0.1);

  AudioManager& after = Load("B");
  EXPECT_EQ(&after, &kept);
  EXPECT_EQ(engine_.KeptScene().RootCount(), 1u);
  ASSERT_NE(engine_.ActiveScene().FindObject("AudioSources"), nullptr);
  EXPECT_EQ(engine_.ActiveScene().FindObject("AudioManager"), nullptr);
  EXPECT_TRUE(SlotA().IsPlaying());
  EXPECT_EQ(SlotA().Clip()->name, kMenuMusic);
  EXPECT_EQ(Plays(kMenuMusic).size(), 1u);

  kept.PlaySound("Enemy_Bump", 0);
  // Only the new sound is counted: the Enemy_Alert object was a child of the AudioSources in scene
  // "A" and went away with that scene.
  EXPECT_EQ(SoundObjects()->ChildCount(), 1u);
  engine_.RunFor(1);
  EXPECT_EQ(SoundObjects()->ChildCount(), 0u);

  // This scene brings no manager of its own, yet the kept one must have an AudioSources object to
  // put the sound under. The two Enemy_Bump plays counted below are one from each scene.
  Load("Empty");
  kept.PlaySound("Enemy_Bump", 0);
  ASSERT_NE(SoundObjects(), nullptr);
  EXPECT_EQ(SoundObjects()->ChildCount(), 1u);
  EXPECT_EQ(Plays("Enemy_Bump").size(), 2u);
}

TEST_F(AudioManagerTest, DuplicatePassesCallsToKeptManager) {
  AudioManager& kept = Load("A");
  // Loads without the frame that Load would run, because the duplicate exists only until that
  // frame removes it.
  engine_.Scenes().LoadSceneNow("B");
  auto* duplicate = engine_.ActiveScene().Root(0)->GetComponent<AudioManager>();
  ASSERT_NE(duplicate, nullptr);
  ASSERT_NE(duplicate, &kept);

  // Calls on the duplicate must act on the kept manager's sources and run their sequences there.
  // Otherwise the music would end along with the duplicate one frame later.
  duplicate->PlaySoundLoop(kLoop, 0);
  duplicate->PlayTrack(kMenuMusic, 5);
  EXPECT_TRUE(SourceOf(kept.soundLoops, kLoop).IsPlaying());
  EXPECT_EQ(kept.RunningSequenceCount(), 1u);
  engine_.RunFrames(1);
  EXPECT_TRUE(SlotA().IsPlaying());
}

TEST_F(AudioManagerTest, RemovedManagerClearsRunState) {
  AudioManager& manager = Load("A");
  manager.PlayTrack(kMenuMusic, 5);
  // The destruction is complete after the next frame. The static pointers and the remembered track
  // must be cleared with it, so that a manager in a later scene can take over and start even the
  // same track.
  manager.Owner().Destroy();
  engine_.RunFrames(1);
  EXPECT_EQ(AudioManager::instance, nullptr);
  EXPECT_EQ(AudioManager::trackA, nullptr);
  EXPECT_FALSE(AudioManager::trackPlayingVerifier);
  EXPECT_TRUE(AudioManager::trackClipNameVerifier.empty());
  ASSERT_FALSE(Events().empty());
  EXPECT_EQ(Events().back().kind, AudioEventKind::Stop);

  AudioManager& next = Load("B");
  next.PlayTrack(kMenuMusic, 5);
  EXPECT_TRUE(SlotA().IsPlaying());
}

TEST_F(AudioManagerTest, UnknownNamesAreLoggedAndIgnored) {
  AudioManager& manager = Load("A");
  // Each method searches only its own list, so a name that exists as a loop is still unknown to
  // PlaySound.
  const std::vector<std::function<void()>> calls = {
      [&] { manager.PlaySound("Nope", 0); },
      [&] { manager.PlaySound(kLoop, 0); },  // listed, but as a loop
      [&] { manager.PlaySoundLoop("Nope", 0); },
      [&] { manager.StopSoundLoop("Nope"); },
      [&] { manager.StopSoundLoopNoFade("Nope"); },
      [&] { manager.PlaySoundOnce("Nope", 0); },
      [&] { manager.StopSoundPlayingOnce("Nope"); },
  };
  for (std::size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(i);
    const std::size_t linesBefore = engine_.Log().Lines().size();
    calls[i]();
    // Exactly one new line per call: a silent miss fails here, and so does a repeated warning.
    ASSERT_EQ(engine_.Log().Lines().size(), linesBefore + 1);
    EXPECT_EQ(engine_.Log().Lines().back().level, platform::LogLevel::Warning);
  }
  EXPECT_TRUE(engine_.Log().Contains("AudioManager: no sound \"Nope\""));
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(SoundObjects()->ChildCount(), 0u);
  EXPECT_EQ(manager.RunningSequenceCount(), 0u);
}

TEST_F(AudioManagerTest, UnknownTrackPlaysNothingAndDoesNotSpin) {
  AudioManager& manager = Load("A");
  manager.PlayTrack("Nope", 5);
  engine_.RunFor(1);
  EXPECT_TRUE(engine_.Log().Contains("AudioManager: no track clip \"Nope\""));
  // The sequence has to end when the clip is not found; an alternation with no clip length to wait
  // for could repeat without pause.
  EXPECT_EQ(manager.RunningSequenceCount(), 0u);
  EXPECT_TRUE(Events().empty());

  manager.PlayTrack(kMenuMusic, 5);  // a change from the unknown one
  // The unknown name was remembered, so this request takes the track-change path with its
  // one-second fade-out, and 1.1 s is enough to reach the start of the music.
  engine_.RunFor(1.1);
  EXPECT_TRUE(SlotA().IsPlaying());
  EXPECT_EQ(SlotA().Clip()->name, kMenuMusic);
}

TEST_F(AudioManagerTest, TrackShorterThanOffsetRepeatsWithoutOverlap) {
  AudioManager& manager = Load("A");
  manager.trackClips.push_back(engine_.Audio().AddClip({"Jingle", 2}));
  // Clip length minus offset would be -3 s here. The manager waits out the full clip instead, so
  // plays fall at 0, 2, 4, 6 and 8 s: five within 9 s. The tolerance gives one frame to each of
  // the four restarts.
  manager.PlayTrack("Jingle", 5);
  engine_.RunFor(9);
  const auto plays = Plays("Jingle");
  ASSERT_EQ(plays.size(), 5u);
  EXPECT_NEAR(plays[4].time - plays[0].time, 8, 4 * kFrame);
  int warnings = 0;
  for (const auto& line : engine_.Log().Lines())
    warnings += line.text.find("Jingle") != std::string::npos;
  // The warning about the short clip must come once, not at each repeat.
  EXPECT_EQ(warnings, 1);
}

TEST_F(AudioManagerTest, ManagerWithoutSlotsWarnsOnMusic) {
  engine_.Scenes().AddScene(
      "Silent", [](Scene& scene) { scene.CreateObject("Jukebox").AddComponent<AudioManager>(); });
  // This manager never gets the default sounds, so it has no track slots. The warning names the
  // object that holds it, and no track may be marked as playing.
  AudioManager& manager = Load("Silent");
  manager.PlayTrack(kMenuMusic, 5);
  EXPECT_TRUE(engine_.Log().Contains("Track: Jukebox not found."));
  EXPECT_FALSE(AudioManager::trackPlayingVerifier);
}

}  // namespace
}  // namespace skarnwell
