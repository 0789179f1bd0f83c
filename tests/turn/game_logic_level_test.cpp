// Whole turns on a real level scene (fixtures/two_rows.lvl): level start, the enemy phase,
// defeats, undo, the goal and leaving the level.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_manager.h"
#include "board/energy_source.h"
#include "board/move_point.h"
#include "board/treasure_chest.h"
#include "camera/camera_manager.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_static.h"
#include "hero/hero.h"
#include "input/user_input.h"
#include "level_ui/ui_pause_and_game_over.h"
#include "platform/audio_source.h"
#include "platform/audio_system.h"
#include "platform/engine.h"
#include "platform/persistent_store.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "progress/save_data.h"
#include "rules/level_file.h"
#include "scenes/level_scene_builder.h"
#include "turn/game_logic.h"

namespace skarnwell {
namespace {

using platform::SceneObject;

const std::string kFixtures = std::string(SKARNWELL_TEST_DATA_DIR) + "/turn/fixtures";
// One step of the engine's clock. Times below are compared within one such frame, since a change
// of state is only noticed at a frame's end.
constexpr double kFrame = 1.0 / 60;
constexpr std::string_view kLevelScene = "Area1Level3";

// The name must be a valid cell such as "C01": the result of the parse is used without a check.
MovePositionsList CellValue(std::string_view name) {
  return *ParseCellName(name);
}

// Gives a cell its short name, so "MovePointC01" becomes "C01". No cell at all becomes "-", and an
// object whose name is no cell keeps its full name, so that a failed comparison still shows what
// was there.
std::string CellText(const SceneObject* cell) {
  if (cell == nullptr) return "-";
  const auto value = Parse<MovePositionsList>(cell->Name());
  return value ? std::string(CellName(*value)) : cell->Name();
}

// Describes an enemy to be added to the level before its scene is built. The name is marked as
// given, and the tests look the enemy up by it, as in Enemy("Turner").
LevelEnemy ExtraEnemy(EnemyTypes kind, std::string_view cell, EnemyFacingDirections facing,
                      std::string name) {
  LevelEnemy enemy;
  enemy.enemyType = kind;
  enemy.startEnemyPosition = CellValue(cell);
  enemy.enemyFacingDirection = facing;
  enemy.objectName = std::move(name);
  enemy.nameGiven = true;
  return enemy;
}

// Loads the two-row level, plays it turn by turn and reads the state back. The scene is built from
// level_, so a test's edits must be made before loading, through the function passed to Load or
// LoadToHold. A test then moves the hero with Step, takes turns back with Undo and compares
// Snapshot texts taken before and after.
class GameLogicLevelTest : public ::testing::Test {
 protected:
  using Edit = std::function<void(LevelDescription&)>;

  // This state is static and outlives an engine, so without the resets one test would start with
  // the audio, input gate and save state of the test before.
  GameLogicLevelTest() {
    AudioManager::ResetRunState();
    UserInput::ResetRunState();
    SaveData::ResetRunState();
  }

  // Builds the level as the middle scene of three, so that replaying and moving on have
  // somewhere to go, and runs it until the player may act.
  void LoadToHold(const Edit& edit = {}) {
    Load(edit);
    ASSERT_TRUE(WaitFor(GameStates::OnHoldState, 5));
  }

  void Load(const Edit& edit = {}) {
    LevelFileResult file = LoadLevelFile(kFixtures + "/two_rows.lvl");
    ASSERT_TRUE(file.Ok()) << (file.errors.empty() ? "" : file.errors[0].message);
    level_ = file.description;
    // An empty function means the level is used as the file has it.
    if (edit) edit(level_);
    engine_.Scenes().AddScene("LevelSelectionScreen", [](platform::Scene&) {});
    // The scene is built from level_ each time it is loaded, so a replay gets the same edited
    // level. The order in which the scenes are added is their build order, which is what playing
    // the next level goes by.
    engine_.Scenes().AddScene(std::string(kLevelScene),
                              [this](platform::Scene& scene) { BuildLevelScene(scene, level_); });
    engine_.Scenes().AddScene("NextLevel", [](platform::Scene&) {});
    // Loads the scene without running a frame, so a test that calls Load alone can still look at
    // the moment before anything has started.
    engine_.Scenes().LoadSceneNow(kLevelScene);
    Find();
  }

  // Both pointers belong to the loaded scene and are dead once it is replaced. After a replay the
  // objects must be found anew.
  void Find() {
    hero_ = engine_.FindObject("Hero")->GetComponent<Hero>();
    logic_ = engine_.FindObject("GameLogic")->GetComponent<GameLogic>();
  }

  // Counts from the engine's creation, not from the last call, and takes only starts of a sound.
  int Plays(std::string_view sound) {
    int count = 0;
    for (const platform::AudioEvent& event : engine_.Audio().Recorder()->Events()) {
      count += event.kind == platform::AudioEventKind::Play && event.clipName == sound ? 1 : 0;
    }
    return count;
  }
  // A loop that is not in the list also reads as not playing, so a misspelt name would satisfy a
  // check that a loop has stopped.
  static bool LoopPlaying(std::string_view name) {
    for (const Sound& loop : AudioManager::instance->soundLoops) {
      if (loop.name == name) return loop.source->IsPlaying();
    }
    return false;
  }

  bool WaitFor(GameStates state, double seconds) {
    return engine_.RunUntil([&] { return logic_->gameState == state; }, seconds);
  }

  // One plain step, as a tap on the cell gives it, played until the turn is over.
  void Step(std::string_view cell, GameStates endsIn = GameStates::OnHoldState) {
    ASSERT_EQ(logic_->gameState, GameStates::OnHoldState) << "before the step to " << cell;
    // Highlighting chooses the target cell and the activation then starts the move to it; the
    // order matters.
    hero_->HighlightPosition(Cell(cell));
    hero_->InputDefaultMoveActivate();
    // Without this check a refused step would pass unnoticed, because the wait below would find
    // the hold state left over from before the step.
    ASSERT_NE(logic_->gameState, GameStates::OnHoldState) << "the step to " << cell << " began";
    ASSERT_TRUE(WaitFor(endsIn, 5))
        << "after the step to " << cell << ": " << Name(logic_->gameState);
  }

  // Orders an undo and plays it out.
  void Undo() {
    // After a defeat the caller must first let a second go by, as an undo ordered sooner is
    // refused and the wait then runs out. An undo refused in the hold state would not be noticed
    // here, so the callers compare snapshots.
    hero_->InputUndo();
    ASSERT_TRUE(WaitFor(GameStates::OnHoldState, 2)) << Name(logic_->gameState);
  }

  SceneObject* Cell(std::string_view name) {
    return engine_.FindObject("MovePoint" + std::string(name));
  }
  EnemyBase& Enemy(std::string_view name) {
    return *engine_.FindObject(name)->GetComponent<EnemyBase>();
  }
  TreasureChest& Chest() {
    return *engine_.FindObject("TreasureChest")->GetComponent<TreasureChest>();
  }
  double Now() const { return engine_.GetTime().TimeSinceStart(); }
  // Follows the level number in level_, so it reads the right key after a test has changed the
  // number too.
  int Stored(std::string_view prefix) {
    return engine_.Store().GetInt(SaveData::LevelKey(prefix, level_.levelNumber));
  }
  // Counts lines that equal the text in full, over the engine's whole life. A test that has caused
  // the same line earlier compares against the count from before.
  int LogCount(std::string_view text) {
    int count = 0;
    for (const auto& line : engine_.Log().Lines()) count += line.text == text ? 1 : 0;
    return count;
  }

  // Everything a turn can change and an undo must give back, as one comparable text.
  std::string Snapshot() {
    std::ostringstream out;
    const Hero& hero = *hero_;
    // The live facing may be up or down; the history keeps the last sideways one, which is what
    // the sprite shows and what an undo gives back.
    const int facing = hero.heroTrackedFacingDirections.empty()
                           ? -1
                           : static_cast<int>(hero.heroTrackedFacingDirections.back());
    // The lengths of the histories are part of the text, so an undo that puts the hero back but
    // leaves an entry behind is caught. The position history begins with one entry for the start,
    // and a finished turn adds one.
    out << "hero " << CellText(hero.heroPosition) << " facing " << facing << " energy "
        << hero.heroSpecialSkillsEnergyPoints << (hero.heroIsAlive ? " alive" : " down")
        << " spark " << CellText(hero.stunPositionActive) << " history "
        << hero.heroTrackedPositions.size() << hero.heroTrackedFacingDirections.size()
        << hero.heroTrackedEnergyPoints.size() << hero.trackedStunPositions.size();
    // The hero's cell and the place where the hero stands in the scene are kept apart, so both are
    // checked: an undo could restore the one and forget the other.
    const bool onCell =
        hero.heroPosition != nullptr &&
        platform::IsSamePosition(hero.Owner().WorldPosition(), hero.heroPosition->WorldPosition());
    out << (onCell ? " on its cell" : " off its cell");
    if (const auto* flip = hero.Owner().GetComponent<platform::SpriteRenderer>()) {
      out << (flip->FlipX() ? " flipped" : "");
    }
    for (const GameLogic::EnemyInLevel& entry : logic_->enemiesInLevel) {
      const EnemyBase& enemy = *entry.enemyBase;
      out << "\n"
          << entry.enemyObject->Name() << " " << CellText(enemy.enemyPosition) << " "
          << Name(enemy.enemyFacingDirection) << (enemy.enemyIsAlive ? " alive" : " defeated")
          << " stage " << enemy.enemyIsStunnedStage << " history "
          << enemy.enemyTrackedPositions.size() << enemy.enemyTrackedIsAlive.size()
          << enemy.enemyTrackedIsStunnedStage.size() << enemy.enemyTrackedFacingDirections.size();
      // The cast gives null for enemies of another class, which have no fire walls to report.
      if (const auto* enemyStatic = dynamic_cast<const EnemyStatic*>(&enemy)) {
        out << " fire walls " << enemyStatic->fireWallActive;
      }
    }
    out << "\noccupied:";
    for (SceneObject* cell : logic_->levelPositions) {
      // Occupation is stored on the cell as well as on the enemy. Reading it from the cell shows
      // whether an enemy brought back by an undo blocks its cell again.
      const SceneObject* enemy = cell->GetComponent<MovePoint>()->enemyAtPosition;
      if (enemy != nullptr) out << " " << CellText(cell) << "=" << enemy->Name();
    }
    out << "\nchest " << Chest().treasureChestIsCollected << " x"
        << Chest().treasureChestTrackedIsCollected.size() << " sources";
    for (SceneObject* object : logic_->energySourcesList) {
      const auto& source = *object->GetComponent<EnergySource>();
      out << " " << source.energySourceCollected << " x"
          << source.energySourceCollectedTrackingList.size();
    }
    out << "\ndefeated " << logic_->enemiesDefeatedInLevel << " goal "
        << (logic_->goalPedestalActivated ? "open" : "closed");
    const auto* camera = engine_.FindObject("MainCameraContainer")->GetComponent<CameraManager>();
    out << " camera " << camera->gameCameraPositionX << "," << camera->gameCameraPositionY;
    return out.str();
  }

  platform::Engine engine_;
  // Must stay as the test edited it for as long as the scene may be loaded again.
  LevelDescription level_;
  // Owned by the scene, like logic_; null until the level has been loaded.
  Hero* hero_ = nullptr;
  GameLogic* logic_ = nullptr;
};

// Level start.

TEST_F(GameLogicLevelTest, PlayerMayActTwoAndAHalfSecondsAfterTheHeroStarts) {
  // 9 is not this level's number, so the checks below can tell an untouched record from one
  // written with the 3.
  engine_.Store().SetInt(SaveData::levelSelectionRecordData, 9);
  Load();
  EXPECT_EQ(engine_.Store().GetInt(SaveData::levelSelectionRecordData), 9)
      << "nothing is recorded before the scene starts";
  engine_.RunFrames(1);
  EXPECT_EQ(engine_.Store().GetInt(SaveData::levelSelectionRecordData), 3);
  EXPECT_EQ(AudioManager::trackClipNameVerifier, "Skarnwell_Area_01");
  EXPECT_EQ(logic_->enemiesInLevel.size(), 2u);
  EXPECT_EQ(logic_->availableSkills, 0);
  ASSERT_TRUE(WaitFor(GameStates::OnHoldState, 5));
  // One frame for the start and then 2.5 s make about 2.517 s, give or take one frame.
  EXPECT_NEAR(Now(), kFrame + 2.5, kFrame + 1e-6);
  EXPECT_TRUE(hero_->moveRightAvailable);
  EXPECT_TRUE(hero_->moveDownAvailable);
  // The first order can come from pointing at a cell: its button is awake.
  EXPECT_TRUE(Cell("C01")->Child(0)->Child(1)->Child(0)->ActiveInHierarchy());
}

// The enemy phase.

TEST_F(GameLogicLevelTest, WithOnlyStaticEnemiesThePhaseEndsAFixedPauseAfterTheLateStrike) {
  LoadToHold();
  // Done by hand because Step would run on to the end of the turn, and the moment the enemy phase
  // begins is needed here.
  hero_->HighlightPosition(Cell("C01"));
  hero_->InputDefaultMoveActivate();
  ASSERT_TRUE(WaitFor(GameStates::OnEnemyState, 2));
  const double phaseStart = Now();
  EXPECT_EQ(LogCount("Static Enemies are still alive"), 1);
  ASSERT_TRUE(WaitFor(GameStates::OnHoldState, 2));
  // Allows about 0.523 to 0.557 s, one frame to either side.
  EXPECT_NEAR(Now() - phaseStart, 0.54, kFrame + 1e-6);
  // The rotating enemy turned a quarter and every enemy recorded the phase.
  EXPECT_EQ(Enemy("Enemy02").enemyFacingDirection, EnemyFacingDirections::facingUp);
  // One entry for the start and one for this phase. An enemy that only stands still must record
  // the phase too, or its history would be shorter than the number of turns to undo.
  EXPECT_EQ(Enemy("Enemy01").enemyTrackedPositions.size(), 2u);
  EXPECT_EQ(Enemy("Enemy02").enemyTrackedFacingDirections.size(), 2u);
  EXPECT_EQ(Cell("D03")->GetComponent<MovePoint>()->enemyAtPosition, &Enemy("Enemy01").Owner());
  EXPECT_TRUE(hero_->moveRightAvailable) << "the next steps are offered";
}

TEST_F(GameLogicLevelTest, EndingOnTheClosedGoalLetsTheEnemiesAct) {
  LoadToHold();
  // No enemy is defeated on this way, so the goal at C05 is still closed when the hero gets there.
  for (std::string_view cell : {"C01", "C02", "C03", "C04", "C05"}) Step(cell);
  EXPECT_EQ(LogCount("SUCCESS - Hero has reached the GOAL"), 0);
  // The start and five phases, the last of them after the step onto the goal.
  EXPECT_EQ(Enemy("Enemy02").enemyTrackedPositions.size(), 6u);
  EXPECT_EQ(logic_->gameState, GameStates::OnHoldState);
}

// Defeats and undo.

TEST_F(GameLogicLevelTest, StrikeInTheEarlyStageStopsThePhaseAndItsUndoKeepsTheEnemies) {
  LoadToHold();
  Step("C01");
  // Taken one turn before the last harmless one, for the second undo at the end of the test.
  const std::string beforeFatalTurn = Snapshot();
  Step("D01");
  const std::string afterD01 = Snapshot();
  Step("D02", GameStates::OnGameOverStateAlt2);
  EXPECT_FALSE(hero_->heroIsAlive);
  // The start and the phases after C01 and D01; the third turn added nothing.
  EXPECT_EQ(Enemy("Enemy01").enemyTrackedPositions.size(), 3u) << "the enemies did not act";
  // It turns clockwise from left: up after the first phase, right after the second. Had the third
  // phase run, it would look down.
  EXPECT_EQ(Enemy("Enemy02").enemyFacingDirection, EnemyFacingDirections::facingRight);
  // The start and three steps, one more than the enemies have phases. The undo must therefore take
  // an entry from the hero and none from the enemies.
  EXPECT_EQ(hero_->heroTrackedPositions.size(), 4u) << "the hero recorded the fatal turn";

  // Undo is refused for the first second of the defeat.
  hero_->InputUndo();
  engine_.RunFrames(2);
  EXPECT_EQ(logic_->gameState, GameStates::OnGameOverStateAlt2);
  engine_.RunFor(1);
  const double undoAt = Now();
  hero_->InputUndo();
  EXPECT_EQ(logic_->gameState, GameStates::OnUndoState);
  ASSERT_TRUE(WaitFor(GameStates::OnHoldState, 2));
  EXPECT_NEAR(Now() - undoAt, 0.25 + kFrame, kFrame + 1e-6);
  // Equal only if the enemies' histories kept their length while the hero's lost one entry.
  EXPECT_EQ(Snapshot(), afterD01);

  // An ordinary undo after the one from the defeat, which shows that the hero's and the enemies'
  // histories are in step again.
  Undo();
  EXPECT_EQ(Snapshot(), beforeFatalTurn);
}

TEST_F(GameLogicLevelTest, StrikeInTheLateStageIsUndoneAsAWholeTurn) {
  // A turning enemy on C02 looks down now and at C01 once it has turned.
  LoadToHold([](LevelDescription& level) {
    level.enemies.push_back(ExtraEnemy(EnemyTypes::enemyStaticRotates, "C02",
                                       EnemyFacingDirections::facingDown, "Turner"));
  });
  const std::string atStart = Snapshot();
  // The way the hero falls decides the state: OnGameOverState for a strike after the enemies have
  // turned, OnGameOverStateAlt2 for one before they act, and OnGameOverStateAlt for a defeat by
  // the hero's own step. The undo has to take back a different amount in each.
  Step("C01", GameStates::OnGameOverState);
  EXPECT_EQ(Enemy("Turner").enemyFacingDirection, EnemyFacingDirections::facingLeft);
  engine_.RunFor(1);
  Undo();
  // The enemy must look down again, so its turn is undone along with the hero's step.
  EXPECT_EQ(Snapshot(), atStart);
  EXPECT_TRUE(hero_->heroIsAlive);
}

TEST_F(GameLogicLevelTest, DefeatByTheHerosOwnMoveIsUndoneWithoutTouchingTheHistories) {
  LoadToHold([](LevelDescription& level) {
    // A defending enemy strikes only at a hero who steps onto it from the side it faces.
    level.enemies.push_back(ExtraEnemy(EnemyTypes::enemyStaticDefense, "D00",
                                       EnemyFacingDirections::facingUp, "Watcher"));
  });
  Step("C01");
  Step("C00");
  const std::string beforeFatalStep = Snapshot();
  // The hero comes from C00, straight above D00, which is the side the enemy faces.
  Step("D00", GameStates::OnGameOverStateAlt);
  // The start, C01 and C00. The undo must put the hero back on C00 without removing an entry, or
  // it would lose the turn before as well.
  EXPECT_EQ(hero_->heroTrackedPositions.size(), 3u) << "no entry for the fatal step";
  engine_.RunFor(1);
  Undo();
  EXPECT_EQ(Snapshot(), beforeFatalStep);
  EXPECT_EQ(CellText(hero_->heroPosition), "C00");
}

// The stun spark's skill is not in the game yet; the enemy's own stun stands in for its hit.
TEST_F(GameLogicLevelTest, StunCountsDownOverThreePhasesAndEachUndoGivesItsStageBack) {
  LoadToHold([](LevelDescription& level) {
    level.enemies.push_back(ExtraEnemy(EnemyTypes::enemyStatic_FireWall, "D05",
                                       EnemyFacingDirections::facingRight, "Keeper"));
    LevelPlacement tile;
    tile.position = CellValue("C05");
    level.firewalls.push_back(tile);
  });
  EnemyBase& turner = Enemy("Enemy02");
  // The cast to a reference throws if the enemy is of another class, so the test cannot go on with
  // a wrong object.
  auto& keeper = dynamic_cast<EnemyStatic&>(Enemy("Keeper"));
  // 1 means the walls burn and 2 means they are low, as the end of the test shows.
  ASSERT_EQ(keeper.fireWallActive, 1);
  turner.EnemyStunned();
  keeper.EnemyStunned();
  keeper.FireWallLowAnimation();
  // The stuns were given directly, so the loop sound is brought in line with them by hand.
  logic_->EnemyStunnedSoundVerifier(false);
  ASSERT_TRUE(LoopPlaying("Enemy_Stunned_Loop"));
  // Index 0 is the state with the stuns given and no turn played; index i is the state after turn
  // i.
  std::vector<std::string> states{Snapshot()};
  struct Phase {
    int32_t stage;
    EnemyFacingDirections facing;
  };
  // Held in the first two phases; no longer stunned when the third one's late stage comes.
  const Phase phases[] = {{2, EnemyFacingDirections::facingLeft},
                          {1, EnemyFacingDirections::facingLeft},
                          {0, EnemyFacingDirections::facingUp}};
  std::string_view cells[] = {"C01", "C02", "C01"};
  for (int i = 0; i < 3; ++i) {
    Step(cells[i]);
    // The stage drops once per phase. In the third it reaches 0 before the late stage, so the
    // enemy turns in that same phase, from left to up.
    EXPECT_EQ(turner.enemyIsStunnedStage, phases[i].stage) << "phase " << i + 1;
    EXPECT_EQ(turner.enemyFacingDirection, phases[i].facing) << "phase " << i + 1;
    states.push_back(Snapshot());
  }
  // Once for each of the two stunned enemies.
  EXPECT_EQ(Plays("Enemy_Stunned_End"), 2);
  EXPECT_EQ(keeper.fireWallActive, 1) << "the walls burn again once the stun is over";
  engine_.RunFor(1);
  EXPECT_FALSE(LoopPlaying("Enemy_Stunned_Loop"));

  // Takes back turns 3 and 2 and compares with states 2 and 1. The first turn is left alone, as
  // states[0] was taken with the stuns already given between turns.
  for (int i = 3; i > 1; --i) {
    Undo();
    EXPECT_EQ(Snapshot(), states[i - 1]) << "after undoing turn " << i;
  }
  EXPECT_TRUE(LoopPlaying("Enemy_Stunned_Loop")) << "stunned again after the undo";
  // After turn 1 the stun is at stage 2, so bringing that state back must lower the walls again.
  EXPECT_EQ(keeper.fireWallActive, 2) << "and the walls low again";
}

TEST_F(GameLogicLevelTest, StunGivenInTheTurnOfTheHerosOwnDefeatIsTakenBackToo) {
  LoadToHold([](LevelDescription& level) {
    level.enemies.push_back(ExtraEnemy(EnemyTypes::enemyStaticDefense, "D00",
                                       EnemyFacingDirections::facingUp, "Watcher"));
  });
  Step("C01");
  Step("C00");
  const std::string beforeFatalTurn = Snapshot();
  // Given after the last finished turn was recorded and before the fatal step, so no history entry
  // holds it. The undo must clear it all the same.
  Enemy("Enemy02").EnemyStunned();
  logic_->EnemyStunnedSoundVerifier(false);
  Step("D00", GameStates::OnGameOverStateAlt);
  engine_.RunFor(1);
  Undo();
  EXPECT_EQ(Enemy("Enemy02").enemyIsStunnedStage, 0);
  EXPECT_EQ(Snapshot(), beforeFatalTurn);
  // The loop is given a second to stop before it is checked.
  engine_.RunFor(1);
  EXPECT_FALSE(LoopPlaying("Enemy_Stunned_Loop"));
}

TEST_F(GameLogicLevelTest, UndoingEveryTurnGivesBackEachEarlierStateAndFinallyTheStart) {
  LoadToHold();
  std::vector<std::string> states{Snapshot()};
  // The chest on C01, the source on D00, then the enemy on D03 from above.
  for (std::string_view cell : {"C01", "D01", "D00", "C00", "C01", "C02", "C03", "D03"}) {
    Step(cell);
    states.push_back(Snapshot());
  }
  EXPECT_TRUE(Chest().treasureChestIsCollected);
  EXPECT_FALSE(Enemy("Enemy01").enemyIsAlive);
  EXPECT_TRUE(logic_->goalPedestalActivated);
  // The energy comes from the source on D00.
  EXPECT_EQ(hero_->heroSpecialSkillsEnergyPoints, 1);
  // Eight steps give nine states. The loop starts at 8 and compares with state 7; it stops at 1,
  // so i - 1 never goes below zero.
  for (std::size_t i = states.size() - 1; i > 0; --i) {
    Undo();
    EXPECT_EQ(Snapshot(), states[i - 1]) << "after undoing turn " << i;
  }
  EXPECT_FALSE(logic_->goalPedestalActivated);

  // Nothing is left to take back: the alert shows and nothing moves.
  const int alerts = LogCount("No more tracking elements!");
  // An undo with nothing left still goes through the undo state and returns to hold, so the same
  // helper serves here.
  Undo();
  EXPECT_EQ(LogCount("No more tracking elements!"), alerts + 1);
  EXPECT_EQ(Snapshot(), states[0]);
}

TEST_F(GameLogicLevelTest, UndoAtTheVeryStartMovesNothingAndGivesTheTurnBackAfterAQuarterSecond) {
  LoadToHold();
  const std::string atStart = Snapshot();
  const double undoAt = Now();
  // Ordered directly instead of through Undo, because the state in between is checked as well.
  hero_->InputUndo();
  EXPECT_EQ(logic_->gameState, GameStates::OnUndoState);
  EXPECT_EQ(LogCount("No more tracking elements!"), 1);
  ASSERT_TRUE(WaitFor(GameStates::OnHoldState, 1));
  EXPECT_NEAR(Now() - undoAt, 0.25 + kFrame, kFrame + 1e-6);
  EXPECT_EQ(Snapshot(), atStart);
}

TEST_F(GameLogicLevelTest, UndoAtTheStartWithASkillChosenKeepsTheSkillWaitingForItsTarget) {
  LoadToHold([](LevelDescription& level) { level.heroSpecialSkillsEnergyPoints = 1; });
  // Set by hand in place of opening the skill menu, since a skill is chosen from this state.
  logic_->gameState = GameStates::OnHoldSpecialSkillUIState;
  hero_->InputSpecialSkillSelected(2, HeroSpecialSkillsList::flashMove);
  ASSERT_EQ(logic_->gameState, GameStates::OnHoldSpecialSkillsState);
  hero_->InputUndo();
  EXPECT_EQ(logic_->gameState, GameStates::OnUndoState);
  // The undo must return to the state it was ordered from. Falling back to the plain hold state
  // would drop the chosen skill.
  ASSERT_TRUE(WaitFor(GameStates::OnHoldSpecialSkillsState, 1));
  EXPECT_EQ(hero_->heroSpecialSkill, HeroSpecialSkillsList::flashMove);
  EXPECT_EQ(hero_->heroSpecialSkillsEnergyPoints, 1);
}

// The goal and the level's results.

struct GoalCase {
  int32_t levelNumber;
  bool finishedBefore;
  // Counted from the log line that reports the goal to the moment the menu's state begins.
  double secondsToMenu;
};

// GoogleTest finds this by its name and argument types and uses it to show the parameter in its
// output.
void PrintTo(const GoalCase& c, std::ostream* out) {
  *out << "level " << c.levelNumber << (c.finishedBefore ? ", won before" : ", first win");
}

class GameLogicGoalTest : public GameLogicLevelTest,
                          public ::testing::WithParamInterface<GoalCase> {};

TEST_P(GameLogicGoalTest, WinningSavesTheResultsBeforeTheLevelEndMenuShows) {
  const GoalCase c = GetParam();
  if (c.finishedBefore) {
    engine_.Store().SetInt(SaveData::LevelKey(SaveData::levelFinishedData, c.levelNumber), 1);
    // Five turns are better than the seven played below, so this older record has to survive the
    // win.
    engine_.Store().SetInt(SaveData::LevelKey(SaveData::levelTurnsData, c.levelNumber), 5);
  }
  // Only the number changes; the board is the same for every case.
  LoadToHold([&](LevelDescription& level) { level.levelNumber = c.levelNumber; });
  // The chest, then the enemy from above, then round to the goal: 7 turns.
  for (std::string_view cell : {"C01", "C02", "C03", "D03", "D04", "C04"}) Step(cell);
  ASSERT_TRUE(logic_->goalPedestalActivated);
  hero_->HighlightPosition(Cell("C05"));
  hero_->InputDefaultMoveActivate();
  const GameStates moveState = logic_->gameState;
  ASSERT_TRUE(
      engine_.RunUntil([&] { return LogCount("SUCCESS - Hero has reached the GOAL") > 0; }, 2));
  const double goalAt = Now();
  EXPECT_EQ(logic_->gameState, moveState) << "the goal sequence keeps the move's state";
  EXPECT_TRUE(logic_->medalTreasureVerifer);
  EXPECT_TRUE(logic_->medalChallengeVerifier) << "7 turns are within the limit";
  // Stops a tenth of a second short of the menu, to see that the results are not saved yet.
  engine_.RunFor(c.secondsToMenu - 0.1);
  EXPECT_EQ(Stored(SaveData::levelTreasureData), 0) << "saved only after the win animations";
  ASSERT_TRUE(WaitFor(GameStates::OnGoalState, 1));
  EXPECT_NEAR(Now() - goalAt, c.secondsToMenu, kFrame + 1e-6);
  EXPECT_EQ(Stored(SaveData::levelFinishedData), 1);
  // The fewer turns win: 5 stays over 7, while a first win stores its own 7.
  EXPECT_EQ(Stored(SaveData::levelTurnsData), c.finishedBefore ? 5 : 7);
  EXPECT_EQ(Stored(SaveData::levelTreasureData), 1);
  EXPECT_EQ(Stored(SaveData::levelChallengeData), 1);
  // Play next takes the first row of the menu; resume belongs to the pause menu.
  const auto* menu = engine_.FindObjectOfType<UIPauseAndGameOver>(true);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->buttonPlayNext->ActiveInHierarchy());
  EXPECT_FALSE(menu->buttonReturn->ActiveInHierarchy());
}

// The menu comes after 2.2 s, except on the first win of level 5, which takes 5.7 s. That level
// won again is back to 2.2 s, so the longer wait depends on both the level and the first win.
INSTANTIATE_TEST_SUITE_P(GameLogicWins, GameLogicGoalTest,
                         ::testing::Values(GoalCase{3, false, 0.5 + 1.7},
                                           GoalCase{5, false, 0.5 + 3.2 + 2},
                                           GoalCase{5, true, 0.5 + 1.7}));

TEST_F(GameLogicLevelTest, TheTestLevelSavesNothing) {
  LoadToHold([](LevelDescription& level) {
    // Level number 0 marks the test level.
    level.levelNumber = 0;
    // With no defeat required the goal opens by itself, so the hero can walk straight to it.
    level.enemiesDefeatedGoal = 0;
  });
  for (std::string_view cell : {"C01", "C02", "C03", "C04"}) Step(cell);
  hero_->HighlightPosition(Cell("C05"));
  hero_->InputDefaultMoveActivate();
  ASSERT_TRUE(WaitFor(GameStates::OnGoalState, 5));
  for (const auto& [key, value] : engine_.Store().Entries()) {
    // rfind with position 0 tests whether the key starts with "Level". The record of the last
    // chosen level starts that way too and is the one exception.
    EXPECT_FALSE(key.rfind("Level", 0) == 0 && key != SaveData::levelSelectionRecordData)
        << key << " = " << value;
  }
}

// Leaving the level.

TEST_F(GameLogicLevelTest, ReplayStopsTheLoopsAndLoadsTheSameLevelBehindTheCover) {
  LoadToHold([](LevelDescription& level) { level.enemiesDefeatedGoal = 0; });
  Step("C01");
  // With no defeat required, the goal is already open after the first turn.
  ASSERT_TRUE(logic_->goalPedestalActivated);
  auto loopPlaying = [] { return LoopPlaying("GameScene_PedestalGoal_Active_Loop"); };
  engine_.RunFor(2);
  ASSERT_TRUE(loopPlaying());
  logic_->ReloadScene();
  EXPECT_FALSE(UserInput::IsEnabled());
  engine_.RunFor(0.4);
  // The old logic_ may still be read here, because its scene has not been replaced yet.
  EXPECT_EQ(logic_->gameState, GameStates::OnHoldState) << "the old scene stays under the cover";
  ASSERT_TRUE(engine_.RunUntil(
      [&] {
        // Looked up afresh in each check, as logic_ is dead once the scene is replaced. The new
        // scene is recognised by its start state, which the old one, in hold, does not have.
        SceneObject* object = engine_.FindObject("GameLogic");
        return object != nullptr &&
               object->GetComponent<GameLogic>()->gameState == GameStates::OnStartState;
      },
      2));
  EXPECT_EQ(engine_.Scenes().ActiveSceneName(), kLevelScene);
  EXPECT_FALSE(loopPlaying());
}

struct LeaveCase {
  bool playNext;  // else back to the level selection
  std::string_view scene;
};

void PrintTo(const LeaveCase& c, std::ostream* out) {
  *out << "to " << c.scene;
}

class GameLogicLeaveTest : public GameLogicLevelTest,
                           public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(GameLogicLeaveTest, LeavingLoadsTheNamedSceneOrTheNextBuildPosition) {
  LoadToHold();
  // Playing on goes by build order and so reaches the scene added right after the level, while the
  // way back loads the level selection by name.
  if (GetParam().playNext) {
    logic_->LoadNewScene();
  } else {
    logic_->MainMenuScene();
  }
  EXPECT_FALSE(UserInput::IsEnabled());
  EXPECT_TRUE(
      engine_.RunUntil([&] { return engine_.Scenes().ActiveSceneName() == GetParam().scene; }, 2));
}

INSTANTIATE_TEST_SUITE_P(GameLogicLeaving, GameLogicLeaveTest,
                         ::testing::Values(LeaveCase{false, "LevelSelectionScreen"},
                                           LeaveCase{true, "NextLevel"}));

}  // namespace
}  // namespace skarnwell
