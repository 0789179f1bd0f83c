// The turn engine's own pieces on a small hand-made scene: the goal pedestal with its five
// children, the audio manager, plain enemies and a few cells. No hero: what needs one runs in the
// level tests.

#include "turn/game_logic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_manager.h"
#include "audio/sound_catalogue.h"
#include "board/move_point.h"
#include "board/obstacle_point.h"
#include "enemies/enemy_base.h"
#include "platform/animation_clip.h"
#include "platform/animation_player.h"
#include "platform/audio_source.h"
#include "platform/audio_system.h"
#include "platform/engine.h"
#include "platform/particle_emitter.h"
#include "platform/persistent_store.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "progress/save_data.h"

namespace skarnwell {
namespace {

using platform::AnimationPlayer;
using platform::AnimationSet;
using platform::AudioEvent;
using platform::AudioEventKind;
using platform::Color;
using platform::Engine;
using platform::ParticleEmitter;
using platform::Scene;
using platform::SceneObject;
using platform::SpriteRenderer;

// Both the opening clip's length and the delay the pedestal test expects for the loop sound come
// from this value, so the two stay in step when it changes.
constexpr float kOpeningLength = 1.5f;

// Fixture that runs GameLogic inside a real Engine. The constructor prepares the animation sets,
// Build loads the scene and runs one frame, and the accessors then find the objects by name. A
// test that wants level start to see saved data must write it to the store before calling Build.
// Logic, Goal and PedestalSprite dereference what they look up, so they are usable only after
// Build.
class GameLogicTest : public ::testing::Test {
 protected:
  GameLogicTest() {
    // AudioManager has static members, among them instance and trackClipNameVerifier, which
    // outlive one test's engine. The reset comes before anything is built so that a test does not
    // begin with the previous one's state.
    AudioManager::ResetRunState();
    // The clip names matter: the tests compare them with CurrentStateName to tell which animation
    // a player is in.
    pedestalSet_.AddClip({.name = "PedestalGoal_Effect", .length = 1, .loop = true});
    pedestalSet_.AddClip({.name = "PedestalGoal_Effect_Active", .length = kOpeningLength});
    pedestalSet_.AddClip({.name = "PedestalGoalStatue_Start", .length = 1, .loop = true});
    for (std::string_view effect :
         {"SceneSpecialEffect_WaterRipples_Start", "SceneSpecialEffect_BumpClash_Start",
          "SceneSpecialEffect_StunClash_Start"}) {
      effectSet_.AddClip({.name = std::string(effect), .length = 0.5f});
    }
  }

  // Builds the scene and runs its first frame, so GameLogic has started.
  GameLogic& Build(int32_t levelNumber) {
    // The builder runs when the scene loads, so levelNumber is captured by value. It is put on the
    // component before the first frame, because level start already uses it to record the level,
    // choose the skill statue and so on.
    engine_.Scenes().AddScene("Level", [this, levelNumber](Scene& scene) {
      auto& logic = scene.CreateObject("GameLogic").AddComponent<GameLogic>();
      logic.levelNumber = levelNumber;
      auto& manager = scene.CreateObject("AudioManager").AddComponent<AudioManager>();
      ConfigureDefaultSounds(manager, engine_.Audio());
      BuildGoal(scene);
      for (std::string_view name :
           {"SceneSpecialEffect_WaterRipples", "SceneSpecialEffect_BumpClash",
            "SceneSpecialEffect_StunClash"}) {
        scene.CreateObject(std::string(name))
            .AddComponent<AnimationPlayer>()
            .SetAnimationSet(&effectSet_);
      }
    });
    engine_.Scenes().LoadSceneNow("Level");
    // One frame is enough for GameLogic to start. Tests that change fields on the returned
    // reference therefore do so after level start has run.
    engine_.RunFrames(1);
    return Logic();
  }

  // Child order is part of the contract, as the tests reach the children by index: 0 resting
  // sprite, 1 open sprite, 2 open particles, 3 rest particles, 4 statue. Inside the statue, 1 is
  // the glow particles. Inserting a child in between would shift these indexes.
  void BuildGoal(Scene& scene) {
    SceneObject& goal = scene.CreateObject("Goal");
    for (int i = 0; i < 2; ++i) {
      SceneObject& sprite = goal.CreateChild(i == 0 ? "Rest" : "Open");
      // The resting sprite begins half transparent, so finding it at alpha 1 after the first frame
      // shows that level start set its colour.
      sprite.AddComponent<SpriteRenderer>().SetColor({1, 1, 1, i == 0 ? 0.5f : 0});
      sprite.AddComponent<AnimationPlayer>().SetAnimationSet(&pedestalSet_);
    }
    goal.CreateChild("OpenParticles").AddComponent<ParticleEmitter>().SetEmissionRate(0);
    goal.CreateChild("RestParticles").AddComponent<ParticleEmitter>().SetEmissionRate(2);
    SceneObject& statue = goal.CreateChild("Statue");
    statue.AddComponent<AnimationPlayer>().SetAnimationSet(&pedestalSet_);
    statue.CreateChild("Glow");
    statue.CreateChild("GlowParticles").AddComponent<ParticleEmitter>().SetEmissionRate(0);
    // Starts hidden, so a statue found active was switched on by level start and was not merely
    // left as built.
    statue.SetActive(false);
  }

  // A registered enemy with no behaviour of its own kind.
  EnemyBase& AddEnemy(bool alive) {
    SceneObject& object = engine_.ActiveScene().CreateObject("Enemy");
    auto& enemy = object.AddComponent<EnemyBase>();
    enemy.enemyObject = &object;
    enemy.enemyIsAlive = alive;
    // Registration is done by hand because the enemy is added after level start. The tally follows
    // enemyIsAlive afterwards too, so tests defeat or revive an enemy by flipping that field on
    // the returned reference.
    Logic().RegisterEnemy(&enemy, GameLogic::kEnemyStatic);
    return enemy;
  }

  GameLogic& Logic() { return *engine_.FindObject("GameLogic")->GetComponent<GameLogic>(); }
  SceneObject& Goal() { return *engine_.FindObject("Goal"); }
  SpriteRenderer& PedestalSprite(int child) {
    return *Goal().Child(child)->GetComponent<SpriteRenderer>();
  }
  float Emission(SceneObject& parent, int child) {
    return parent.Child(child)->GetComponent<ParticleEmitter>()->EmissionRate();
  }
  // Collects copies of the recorded Play events for one clip, in recorded order. Events of other
  // kinds are skipped, so the size is the number of times the clip was asked to play; time and
  // delay stay readable on each event.
  std::vector<AudioEvent> Plays(std::string_view clip) {
    std::vector<AudioEvent> plays;
    for (const AudioEvent& event : engine_.Audio().Recorder()->Events()) {
      if (event.kind == AudioEventKind::Play && event.clipName == clip) plays.push_back(event);
    }
    return plays;
  }
  // Returns false for a name that is not among the loops as well as for a silent one. A test that
  // expects silence should first see the loop playing, as the pedestal test does.
  bool LoopPlaying(std::string_view name) {
    for (const Sound& loop : AudioManager::instance->soundLoops) {
      if (loop.name == name) return loop.source->IsPlaying();
    }
    return false;
  }
  int LogCount(std::string_view text) {
    int count = 0;
    // Compares the whole line, so a tally message with other numbers in it is not counted.
    for (const auto& line : engine_.Log().Lines()) count += line.text == text ? 1 : 0;
    return count;
  }
  // Writes the finished mark straight to the store. It takes effect at the next level start or
  // SkillsAvailableVerifier call, whichever reads the store first.
  void Finish(int level) {
    engine_.Store().SetInt(SaveData::LevelKey(SaveData::levelFinishedData, level), 1);
  }

  // The animation players are given pointers to these two sets. Members are destroyed in reverse
  // order of declaration, so keeping the sets above engine_ lets them outlive the scene objects
  // that use them.
  AnimationSet pedestalSet_{"Pedestal"};
  AnimationSet effectSet_{"SceneEffects"};
  Engine engine_;
};

// Level start.

TEST_F(GameLogicTest, AvailableSkillsAreTheHighestFinishedSkillLevel) {
  struct Case {
    std::vector<int> finished;
    int32_t skills;
  };
  // The result is set by the highest of the levels 5, 15, 30 and 40 that is finished, not by how
  // many are: finishing 5 and 30 without 15 still gives 3. Levels 4 and 6 sit next to a skill
  // level and give nothing.
  const Case cases[] = {{{}, 0},   {{5}, 1},    {{5, 15}, 2},        {{5, 30}, 3},
                        {{40}, 4}, {{4, 6}, 0}, {{5, 15, 30, 40}, 4}};
  GameLogic& logic = Build(7);
  for (const Case& c : cases) {
    // Clears the marks of the case before; otherwise level 40 from the fifth case would still give
    // 4 skills when 4 and 6 are tried.
    engine_.Store().DeleteAll();
    for (int level : c.finished) Finish(level);
    logic.SkillsAvailableVerifier();
    EXPECT_EQ(logic.availableSkills, c.skills)
        << "first finished: " << (c.finished.empty() ? 0 : c.finished[0]);
  }
}

TEST_F(GameLogicTest, StartRecordsTheLevelAndGivesThePedestalItsRestingLook) {
  // An older record is stored first, so reading 12 afterwards proves that it was overwritten.
  engine_.Store().SetInt(SaveData::levelSelectionRecordData, 3);
  Build(12);
  EXPECT_EQ(engine_.Store().GetInt(SaveData::levelSelectionRecordData), 12);
  EXPECT_EQ(engine_.GetTime().TargetFrameRate(), 60);
  EXPECT_EQ(PedestalSprite(0).GetColor(), (Color{1, 1, 1, 1}));
  EXPECT_EQ(Goal().Child(0)->GetComponent<AnimationPlayer>()->CurrentStateName(),
            "PedestalGoal_Effect");
  EXPECT_FALSE(Goal().Child(4)->ActiveSelf()) << "level 12 teaches no skill";
  EXPECT_NE(Logic().sceneEffectWaterRipple, nullptr);
  EXPECT_NE(Logic().sceneEffectBumpClash, nullptr);
  EXPECT_NE(Logic().sceneEffectStunClash, nullptr);
}

TEST_F(GameLogicTest, FirstVisitToASkillLevelShowsTheStatueAtRest) {
  Build(5);
  SceneObject& statue = *Goal().Child(4);
  EXPECT_TRUE(statue.ActiveSelf());
  // The statue is visible but has not begun its animation: no state name, no idle sound and no
  // glow particles. These are the same things the replay test below expects to find running.
  EXPECT_TRUE(statue.GetComponent<AnimationPlayer>()->CurrentStateName().empty());
  EXPECT_TRUE(Plays("GameScene_PedestalGoal_Active_Idle").empty());
  EXPECT_EQ(Emission(statue, 1), 0);
  EXPECT_EQ(Logic().availableSkills, 0);
}

TEST_F(GameLogicTest, ReplayingAFinishedSkillLevelStartsWithTheStatueGlowing) {
  Finish(5);
  Build(5);
  SceneObject& statue = *Goal().Child(4);
  EXPECT_TRUE(statue.ActiveSelf());
  EXPECT_EQ(statue.GetComponent<AnimationPlayer>()->CurrentStateName(), "PedestalGoalStatue_Start");
  EXPECT_EQ(Plays("GameScene_PedestalGoal_Active_Idle").size(), 1u);
  // The glow emitter was built with rate 0, so the 3 comes from level start.
  EXPECT_EQ(Emission(statue, 1), 3);
  EXPECT_EQ(Logic().availableSkills, 1);
}

TEST_F(GameLogicTest, AreaMusicFollowsTheLevelNumber) {
  struct Case {
    int32_t level;
    std::string_view track;  // empty: no music starts
  };
  // The levels lie on both sides of each change of area: 20 and 21, 30 and 31, 50 and 51.
  const Case cases[] = {{0, "Skarnwell_Area_01"},
                        {20, "Skarnwell_Area_01"},
                        {21, "Skarnwell_Area_02"},
                        {30, "Skarnwell_Area_02"},
                        {31, "Skarnwell_Area_03"},
                        {50, "Skarnwell_Area_03"},
                        {51, ""}};
  GameLogic& logic = Build(1);
  for (const Case& c : cases) {
    AudioManager::instance->StopTracks();
    // The name is cleared as well as the tracks stopped, so each case shows a name set by its own
    // call. Without this, level 51 would still show the track of level 50 instead of none.
    AudioManager::trackClipNameVerifier.clear();
    logic.levelNumber = c.level;
    logic.AudioTrackVerifier();
    EXPECT_EQ(AudioManager::trackClipNameVerifier, c.track) << "level " << c.level;
  }
}

// Defeat tally and the goal pedestal.

TEST_F(GameLogicTest, PedestalOpensWhenEnoughEnemiesAreDownAndClosesWhenOneComesBack) {
  GameLogic& logic = Build(3);
  // One defeat out of two enemies is enough. The first tally finds 0 of 1 and stays closed, the
  // second finds 1 of 1 and opens.
  logic.enemiesDefeatedGoal = 1;
  AddEnemy(true);
  EnemyBase& second = AddEnemy(true);

  logic.UpdateEnemiesDefeatedVerifier();
  EXPECT_FALSE(logic.goalPedestalActivated);
  EXPECT_EQ(LogCount("Enemies Defeated: 0 - Enemies Defeated Request: 1"), 1);

  second.enemyIsAlive = false;
  // Taken before the tally to compare with the loop's event time. The loop is requested at the
  // moment of opening and waits through its delay, so it is heard 1.5 seconds after openedAt.
  const double openedAt = engine_.GetTime().TimeSinceStart();
  logic.UpdateEnemiesDefeatedVerifier();
  EXPECT_TRUE(logic.goalPedestalActivated);
  EXPECT_EQ(logic.enemiesDefeatedInLevel, 1);
  EXPECT_EQ(Emission(Goal(), 2), 4);
  EXPECT_EQ(Emission(Goal(), 3), 0);
  EXPECT_EQ(Goal().Child(1)->GetComponent<AnimationPlayer>()->CurrentStateName(),
            "PedestalGoal_Effect_Active");
  ASSERT_EQ(Plays("GameScene_PedestalGoal_Active").size(), 1u);
  EXPECT_FLOAT_EQ(Plays("GameScene_PedestalGoal_Active")[0].delay, 0.5f);
  ASSERT_EQ(Plays("GameScene_PedestalGoal_Active_Start").size(), 1u);
  EXPECT_FLOAT_EQ(Plays("GameScene_PedestalGoal_Active_Start")[0].delay, 0.4f);
  const auto loop = Plays("GameScene_PedestalGoal_Active_Loop");
  ASSERT_EQ(loop.size(), 1u);
  EXPECT_FLOAT_EQ(loop[0].delay, kOpeningLength) << "the loop begins as the opening ends";
  EXPECT_DOUBLE_EQ(loop[0].time, openedAt);

  // The fades take about 1 / 5 s.
  engine_.RunFor(0.3);
  EXPECT_EQ(PedestalSprite(0).GetColor(), (Color{1, 1, 1, 0}));
  EXPECT_EQ(PedestalSprite(1).GetColor(), (Color{1, 1, 1, 1}));

  // A second tally with the same count changes nothing but the log.
  logic.UpdateEnemiesDefeatedVerifier();
  EXPECT_EQ(Plays("GameScene_PedestalGoal_Active").size(), 1u);
  EXPECT_EQ(LogCount("Enemies Defeated: 1 - Enemies Defeated Request: 1"), 2);

  // With the 0.3 seconds already run this makes 1.8 seconds since the opening, past the loop's
  // delay of 1.5. The loop must be heard here, or its silence after closing would prove nothing.
  engine_.RunFor(kOpeningLength);
  ASSERT_TRUE(LoopPlaying("GameScene_PedestalGoal_Active_Loop"));
  // Reviving the enemy brings the count from 1 back to 0, below the goal. The tally is taken
  // afresh from the enemies, so the pedestal can close again.
  second.enemyIsAlive = true;
  logic.UpdateEnemiesDefeatedVerifier();
  EXPECT_FALSE(logic.goalPedestalActivated);
  EXPECT_EQ(logic.enemiesDefeatedInLevel, 0);
  // The emitters change at once, while the loop and the colours are checked only after another
  // half second.
  EXPECT_EQ(Emission(Goal(), 2), 0);
  EXPECT_EQ(Emission(Goal(), 3), 2);
  engine_.RunFor(0.5);
  EXPECT_FALSE(LoopPlaying("GameScene_PedestalGoal_Active_Loop"));
  EXPECT_EQ(PedestalSprite(0).GetColor(), (Color{1, 1, 1, 1}));
  EXPECT_EQ(PedestalSprite(1).GetColor(), (Color{1, 1, 1, 0}));
}

// The goal count is left as Build gives it, so a living enemy does not keep the pedestal shut:
// zero defeats already satisfy it.
TEST_F(GameLogicTest, PedestalWithNothingToDefeatOpensAtTheFirstTally) {
  GameLogic& logic = Build(3);
  AddEnemy(true);
  logic.UpdateEnemiesDefeatedVerifier();
  EXPECT_TRUE(logic.goalPedestalActivated);
}

TEST_F(GameLogicTest, PedestalFadeTakesAboutOneOverSpeedSecondsAndEndsExactly) {
  GameLogic& logic = Build(3);
  SpriteRenderer& sprite = PedestalSprite(0);
  sprite.SetColor({0, 0, 0, 0});
  // The three colour channels are given from 0 to 255 and alpha from 0 to 1: 255, 51 and 102
  // become 1, 0.2 and 0.4, while 0.5 is used as it is. Speed 5 means the fade lasts about 1 / 5 =
  // 0.2 seconds.
  logic.StartSequence(logic.AnimationPedestals(5, &sprite, 255, 51, 102, 0.5f));
  engine_.RunFor(0.1);
  const Color half = sprite.GetColor();
  // Halfway through, red is near 0.5 and alpha near 0.25. At 60 frames a second one frame moves
  // red by about 0.083 and alpha by about 0.042, so the tolerances leave room for one frame more
  // or less.
  EXPECT_NEAR(half.r, 0.5f, 0.11f);
  EXPECT_NEAR(half.a, 0.25f, 0.06f);
  engine_.RunFor(0.15);
  // After 0.25 seconds the fade is over. The comparison is exact, so the sequence has to finish on
  // the target colour itself and not just close to it.
  EXPECT_EQ(sprite.GetColor(), (Color{1, 0.2f, 0.4f, 0.5f}));
  EXPECT_EQ(logic.RunningSequenceCount(), 0u);
}

// Game over.

TEST_F(GameLogicTest, DefeatSetsTheStateAtOnceAndHoldsUndoBackForOneSecond) {
  GameLogic& logic = Build(3);
  logic.gameState = GameStates::OnEnemyEarlyState;
  logic.StartSequence(logic.GameOverState(GameStates::OnGameOverStateAlt2));
  // No frame has run since StartSequence, so a sequence executes up to its first wait inside that
  // call. The state and the undo lock are therefore in force immediately.
  EXPECT_EQ(logic.gameState, GameStates::OnGameOverStateAlt2);
  EXPECT_FALSE(logic.undoEnabledVerifier);
  EXPECT_EQ(LogCount("HERO DEFEATED - GAME OVER"), 1);
  // At 60 frames a second, 59 frames fall just short of the one second wait and the next one
  // completes it.
  engine_.RunFrames(59);
  EXPECT_FALSE(logic.undoEnabledVerifier);
  engine_.RunFrames(1);
  EXPECT_TRUE(logic.undoEnabledVerifier);
  EXPECT_EQ(logic.gameState, GameStates::OnGameOverStateAlt2);
}

// Scene effects.

TEST_F(GameLogicTest, SceneEffectsMoveToTheirPositionAndBumpClashShowsOncePerPhase) {
  GameLogic& logic = Build(3);
  SceneObject& first = engine_.ActiveScene().CreateObject("First");
  first.SetWorldPosition({1, 2, 0});
  SceneObject& second = engine_.ActiveScene().CreateObject("Second");
  second.SetWorldPosition({-3, 1, 0});
  auto stateOf = [](SceneObject* effect) {
    return effect->GetComponent<AnimationPlayer>()->CurrentStateName();
  };

  logic.SceneSpecialEffectBumpClash(&first);
  logic.SceneSpecialEffectBumpClash(&second);
  // The second call came in the same phase and was ignored, so the effect still stands at the
  // first object's position.
  EXPECT_EQ(logic.sceneEffectBumpClash->WorldPosition(), (platform::Vector3{1, 2, 0}));
  EXPECT_EQ(stateOf(logic.sceneEffectBumpClash), "SceneSpecialEffect_BumpClash_Start");

  logic.SceneSpecialEffectStunClash(&second);
  EXPECT_EQ(logic.sceneEffectStunClash->WorldPosition(), (platform::Vector3{-3, 1, 0}));
  EXPECT_EQ(stateOf(logic.sceneEffectStunClash), "SceneSpecialEffect_StunClash_Start");

  // The position is read when the ripple shows, not when it is asked for.
  logic.StartSequence(logic.SceneSpecialEffectWaterRipple(&first, 0.2f));
  first.SetWorldPosition({2, 2, 0});
  engine_.RunFrames(11);
  EXPECT_TRUE(stateOf(logic.sceneEffectWaterRipple).empty());
  engine_.RunFrames(1);
  EXPECT_EQ(stateOf(logic.sceneEffectWaterRipple), "SceneSpecialEffect_WaterRipples_Start");
  EXPECT_FLOAT_EQ(logic.sceneEffectWaterRipple->WorldPosition().x, 2);
  EXPECT_FLOAT_EQ(logic.sceneEffectWaterRipple->WorldPosition().y, 2 - 0.8f);
}

// Enemy mapping along one line of cells. Cells: '.' empty, '#' not in the level, 'X' obstacle,
// '>' walker facing forward (right or down), '<' walker facing back, ')' and '(' jumpers, 'S' a
// living static enemy, 'd' a defeated walker facing back. Between two cells: '-' a connection,
// '=' an obstacle connection, ' ' none.
class EnemyMappingTest : public GameLogicTest {
 protected:
  struct Line {
    std::vector<SceneObject*> cells;
    std::vector<EnemyBase*> movers;  // the living ones, in line order
  };

  // Builds the cells, their links and their enemies in the active scene, so Build must have run.
  // Cells stand at even positions of the layout and connections at odd ones: in ".->" position 0
  // is an empty cell, 1 a connection and 2 a walker. Cell names repeat from one layout to the
  // next, which is why the line keeps pointers instead of looking cells up by name.
  Line BuildLine(std::string_view layout, bool isRow) {
    Line line;
    Scene& scene = engine_.ActiveScene();
    std::vector<MovePoint*> points;
    for (std::size_t i = 0; i < layout.size(); i += 2) {
      SceneObject& cell = scene.CreateObject("Cell" + std::to_string(i / 2));
      auto& point = cell.AddComponent<MovePoint>();
      cell.AddComponent<ObstaclePoint>().isPointObstacle = layout[i] == 'X';
      // A cell that is not in the level still exists and is linked to its neighbours; only being
      // inactive marks it as absent.
      cell.SetActive(layout[i] != '#');
      line.cells.push_back(&cell);
      points.push_back(&point);
      // The current point has already been added, so the previous cell is the second from the end.
      if (i > 0) Link(*points[points.size() - 2], point, layout[i - 1], isRow);
      EnemyBase* enemy = PlaceEnemy(cell, point, layout[i], isRow);
      if (enemy != nullptr && enemy->enemyIsAlive && !enemy->enemyIsStatic) {
        line.movers.push_back(enemy);
      }
    }
    return line;
  }

  // Neighbours are tied together even when the connection is ' '; only the connection pointer is
  // then null. That is what lets a jumper cross where a walker is blocked. Both sides share one
  // connection object, so an obstacle on it counts in either direction.
  void Link(MovePoint& back, MovePoint& forward, char connection, bool isRow) {
    SceneObject* link = nullptr;
    if (connection != ' ') {
      link = &engine_.ActiveScene().CreateObject("Connection");
      link->AddComponent<ObstaclePoint>().isPointObstacle = connection == '=';
    }
    (isRow ? back.positionRight : back.positionDown) = &forward.Owner();
    (isRow ? forward.positionLeft : forward.positionUp) = &back.Owner();
    (isRow ? back.connectionRight : back.connectionDown) = link;
    (isRow ? forward.connectionLeft : forward.connectionUp) = link;
  }

  // Returns null for marks that stand for no enemy. Unlike AddEnemy it does not register with
  // GameLogic: the mapping is handed the cells and reaches an enemy through enemyAtPosition.
  EnemyBase* PlaceEnemy(SceneObject& cell, MovePoint& point, char mark, bool isRow) {
    if (std::string_view(".#X").find(mark) != std::string_view::npos) return nullptr;
    // Marks other than '>' and ')' face back, which includes 'S' and 'd'.
    const bool forward = mark == '>' || mark == ')';
    using F = EnemyFacingDirections;
    SceneObject& object = engine_.ActiveScene().CreateObject("Enemy");
    auto& enemy = object.AddComponent<EnemyBase>();
    enemy.enemyObject = &object;
    enemy.enemyPosition = &cell;
    enemy.enemyJumps = mark == ')' || mark == '(';
    enemy.enemyIsStatic = mark == 'S';
    enemy.enemyIsAlive = mark != 'd';
    enemy.enemyFacingDirection = isRow ? (forward ? F::facingRight : F::facingLeft)
                                       : (forward ? F::facingDown : F::facingUp);
    // Defeated enemies leave their cell; the mapping never meets them.
    if (enemy.enemyIsAlive) point.enemyAtPosition = &object;
    return &enemy;
  }

  // One letter per mover, in line order: 'f' free, 'l' limited, 's' limited and stuck.
  static std::string Decisions(const Line& line) {
    std::string decisions;
    for (const EnemyBase* enemy : line.movers) {
      // Stuck is asked first, because a stuck mover is limited as well and would otherwise read as
      // 'l'.
      decisions += enemy->enemyIsStucked ? 's' : enemy->enemyIsLimited ? 'l' : 'f';
    }
    return decisions;
  }
};

TEST_F(EnemyMappingTest, MoversAreLimitedAndStuckAlongTheirLine) {
  struct Case {
    std::string_view layout;
    std::string_view expected;
  };
  // A mover is limited when it cannot go the way it faces, and stuck when turning round would not
  // help either. In ".->" the walker has nothing ahead but a free cell behind, so it is only
  // limited; in "S->" the cell behind holds a static enemy, so it is stuck. In a queue the answer
  // passes from the head to those behind it.
  const Case cases[] = {
      {".->-.-<-.", "ff"},  // facing each other with a free cell between
      {".->-<-.", "ll"},    // adjacent and facing each other
      {">-<", "ss"},        // the same with nowhere to turn to
      {".->", "l"},         // at the end of the line
      {"S->", "s"},         // and a living static enemy behind
      {".-> .", "l"},       // no connection ahead
      {".->-#", "l"},       // the cell ahead is not in the level
      {".->-X", "f"},       // walkers pay no heed to obstacle marks
      {".-) .", "f"},       // a jumper needs no connection
      {".-)-X", "l"},       // but cannot enter an obstacle
      {".-)=.", "l"},       // nor cross an obstacle connection
      {".->-S", "l"},       // a static enemy ahead blocks
      {"<-.", "l"},         // facing back at the start of the line
      {"d-<", "f"},         // a defeated enemy's cell is free
      {".->->->", "lll"},   // a queue against the end turns back as one
      {">->->", "sss"},     // and is stuck when the last has nowhere to go
      {".-<-<-.", "ff"},    // a queue moving on together
      {"#-<-<-.", "ll"},    // the head is blocked, so the one behind turns too
  };
  GameLogic& logic = Build(3);
  // The same layouts run across and down, since the two directions use separate link fields and
  // facing values and must give the same decisions.
  for (bool isRow : {true, false}) {
    for (const Case& c : cases) {
      const Line line = BuildLine(c.layout, isRow);
      logic.EnemyMapping(line.cells, isRow);
      EXPECT_EQ(Decisions(line), c.expected)
          << "\"" << c.layout << "\" as a " << (isRow ? "row" : "column");
      // Earlier lines remain in the scene, so their cells are switched off, which the mapping
      // treats as not in the level. The next case gets new cells and new enemies, and no decision
      // carries over.
      for (SceneObject* cell : line.cells) cell->SetActive(false);
    }
  }
}

}  // namespace
}  // namespace skarnwell
