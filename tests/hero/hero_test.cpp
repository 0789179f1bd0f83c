/*
 * Runs the hero's turn logic inside a live engine and checks it at chosen moments of engine time.
 * Each test builds the crossroads scene from its level file, calls the hero's input or action
 * methods directly, and advances frames by hand. Results are read from the hero's public fields,
 * the game state held in GameLogic, animation state names, recorded audio events and the log. A
 * step is taken only in the hold state, so most tests first run the level start to its end. Timed
 * effects are checked just before and just after they are due.
 */
#include "hero/hero.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_manager.h"
#include "board/move_point.h"
#include "enemies/enemy_base.h"
#include "input/user_input.h"
#include "level_ui/ui_game_scene.h"
#include "menus/ui_game_canvas.h"
#include "platform/animation_player.h"
#include "platform/audio_system.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_text.h"
#include "rules/level_file.h"
#include "scenes/level_resources.h"
#include "scenes/level_scene_builder.h"
#include "turn/game_logic.h"

namespace skarnwell {

namespace {

using platform::AnimationPlayer;
using platform::SceneObject;
using platform::SpriteRenderer;

const std::string kFixtures = std::string(SKARNWELL_TEST_DATA_DIR) + "/hero/fixtures";

// The crossroads level (fixtures/crossroads.lvl): the hero on C01 facing right; C00 (the goal) to
// the left, Enemy01 on C02 with its back to the hero and an energy point, Enemy02 on D01 facing
// up at the hero, B01 above with no connection.
class HeroTest : public ::testing::Test {
 protected:
  // googletest builds a new fixture object for each test, but static state survives in the
  // process. Both resets therefore come before any scene exists, so that one test's audio or input
  // state does not reach the next.
  HeroTest() {
    AudioManager::ResetRunState();
    UserInput::ResetRunState();
    // Bare clips with the state names, so the tests see which states play and for how long.
    LevelResources::Of(engine_, kFixtures + "/data");
  }

  // Reads the level file afresh and applies `edit` between parsing and building, so a changed
  // value is there when the scene's objects are created. No frame is run here, which leaves the
  // game in its start state. The ASSERT needs a function returning void, so the results go into
  // members instead of being returned.
  void Load(const std::function<void(LevelDescription&)>& edit = {}) {
    LevelFileResult file = LoadLevelFile(kFixtures + "/crossroads.lvl");
    ASSERT_TRUE(file.Ok());
    level_ = file.description;
    if (edit) edit(level_);
    // The builder callback captures `this` and reads level_ when the scene is built, so level_ has
    // to be filled and edited before the load call below.
    engine_.Scenes().AddScene("Area00Level00",
                              [this](platform::Scene& scene) { BuildLevelScene(scene, level_); });
    engine_.Scenes().LoadSceneNow("Area00Level00");
    hero_ = engine_.FindObject("Hero")->GetComponent<Hero>();
    logic_ = engine_.FindObject("GameLogic")->GetComponent<GameLogic>();
  }

  // Runs the level start until the first steps are offered.
  void LoadToHold(const std::function<void(LevelDescription&)>& edit = {}) {
    Load(edit);
    ASSERT_TRUE(WaitFor(GameStates::OnHoldState, 5));
  }

  // Runs frames until the state is reached or `seconds` of engine time are used up, and reports
  // which happened. If the state already holds, success says nothing about a later round, so
  // callers first make sure the state was left.
  bool WaitFor(GameStates state, double seconds) {
    return engine_.RunUntil([&] { return logic_->gameState == state; }, seconds);
  }

  // Takes an absolute engine time, not a duration, and stops after the first frame that reaches
  // it; a time already past runs no frame. The tolerance absorbs rounding in the summed frame
  // times: with frames of 1/60 s, 0.1 s is six frames, and a sum a hair below 0.1 must not cause a
  // seventh.
  void RunUntilTime(double time) {
    while (Now() < time - 1e-9) engine_.RunFrame();
  }

  double Now() const { return engine_.GetTime().TimeSinceStart(); }

  SceneObject* Cell(std::string_view name) {
    return engine_.FindObject("MovePoint" + std::string(name));
  }

  EnemyBase* Enemy(std::string_view name) {
    return engine_.FindObject(name)->GetComponent<EnemyBase>();
  }

  // A tap on the cell's input button: the pointer enters it, then clicks it.
  void Step(std::string_view cell) {
    // Child 0 of a cell is its input button, and both handlers receive that button rather than the
    // cell. The click acts only on the highlighted cell, so the enter event has to come first.
    SceneObject* pointerObject = Cell(cell)->Child(0);
    hero_->HighlightPositionOnPointerEnterEvent(pointerObject);
    hero_->HighlightActiveOnClickEvent(pointerObject);
  }

  SpriteRenderer& HeroSprite() { return *hero_->Owner().GetComponent<SpriteRenderer>(); }
  std::string HeroState() { return hero_->animator->CurrentStateName(); }

  // The active cursor is a child of the idle cursor, which is child 1 of the cell. Reordering the
  // children in the scene builder would break these lookups. Since one is nested in the other, the
  // tests tell which one shows by the alpha of each sprite.
  static SceneObject* IdleCursor(SceneObject* cell) { return cell->Child(1); }
  static SceneObject* ActiveCursor(SceneObject* cell) { return cell->Child(1)->Child(0); }
  // An empty name means that no cursor animation has been started, which is how a cell that is not
  // offered is recognised.
  static std::string CursorState(SceneObject* cursor) {
    return cursor->GetComponent<AnimationPlayer>()->CurrentStateName();
  }
  static float CursorAlpha(SceneObject* cursor) {
    return cursor->GetComponent<SpriteRenderer>()->GetColor().a;
  }

  bool LogHas(std::string_view text) { return engine_.Log().Contains(text); }

  // Counts over the whole recording, which is not cleared between steps, so an expected number
  // includes every earlier play of that clip in the same test. Names are compared exactly, unusual
  // spellings included.
  int Plays(std::string_view sound) {
    int count = 0;
    for (const platform::AudioEvent& event : engine_.Audio().Recorder()->Events()) {
      if (event.kind == platform::AudioEventKind::Play && event.clipName == sound) ++count;
    }
    return count;
  }

  platform::Engine engine_;
  LevelDescription level_;
  // Both are set by Load and belong to the scene, so they must not be deleted here and are null
  // until a test has loaded its level.
  Hero* hero_ = nullptr;
  GameLogic* logic_ = nullptr;
};

// Level start --------------------------------------------------------------------------------

TEST_F(HeroTest, CreationLeavesTheHeroHiddenOnItsStartCell) {
  Load();
  EXPECT_EQ(logic_->gameState, GameStates::OnStartState);
  EXPECT_EQ(HeroSprite().GetColor().a, 0);
  ASSERT_NE(hero_->heroPosition, nullptr);
  EXPECT_EQ(hero_->heroPosition->Name(), "MovePointC01");
  EXPECT_TRUE(hero_->heroTrackedPositions.empty());
  // The empty history counts as turn 0, not -1.
  EXPECT_EQ(hero_->uiGameScene->uiStepsCounter->Text(), "00 / 00");
}

TEST_F(HeroTest, LevelStartShowsTheHeroAfterTheBannerAndHoldsInputForTwoAndAHalfSeconds) {
  Load();
  // At 1.55 s the opening turn is already in the histories while the hero is still invisible.
  // Start data thus takes index 0 and the first step index 1. The four histories grow together,
  // one entry for each recorded turn.
  RunUntilTime(1.55);
  EXPECT_EQ(HeroSprite().GetColor().a, 0);
  ASSERT_EQ(hero_->heroTrackedPositions.size(), 1u);
  EXPECT_EQ(hero_->heroTrackedPositions[0]->Name(), "MovePointC01");
  EXPECT_EQ(hero_->heroTrackedFacingDirections[0], HeroFacingDirections::facingRight);
  EXPECT_EQ(hero_->heroTrackedEnergyPoints.size(), 1u);
  EXPECT_EQ(hero_->trackedStunPositions.size(), 1u);

  RunUntilTime(1.7);
  EXPECT_EQ(HeroSprite().GetColor().a, 1);
  EXPECT_EQ(HeroState(), "Hero_Start");
  EXPECT_EQ(hero_->effectsAnimator->CurrentStateName(), "HeroSpecialEffects_LightningStart");
  EXPECT_EQ(Plays("Hero_Start"), 1);

  // The change to the hold state is due at 2.5 s; the checks at 2.45 and 2.6 s enclose it with
  // room for whole frames.
  RunUntilTime(2.45);
  EXPECT_EQ(logic_->gameState, GameStates::OnStartState);
  RunUntilTime(2.6);
  EXPECT_EQ(logic_->gameState, GameStates::OnHoldState);
}

TEST_F(HeroTest, OffersOnlyConnectedNeighboursWithTheirIdleCursors) {
  LoadToHold();
  // B01 lies directly above the hero, so its refusal shows that a connection is required and that
  // being adjacent is not enough.
  EXPECT_FALSE(hero_->moveUpAvailable);
  EXPECT_EQ(hero_->positionUp, nullptr);
  EXPECT_TRUE(hero_->moveDownAvailable);
  EXPECT_TRUE(hero_->moveLeftAvailable);
  EXPECT_TRUE(hero_->moveRightAvailable);
  EXPECT_EQ(hero_->positionLeft, Cell("C00"));
  // Cells with enemies are offered too: stepping there is an attack.
  EXPECT_EQ(hero_->positionRight, Cell("C02"));
  EXPECT_EQ(hero_->positionDown, Cell("D01"));
  EXPECT_EQ(CursorState(IdleCursor(Cell("C02"))), "CursorDefault");
  EXPECT_EQ(CursorState(IdleCursor(Cell("C00"))), "CursorDefaultGoal");
  EXPECT_EQ(CursorState(IdleCursor(Cell("B01"))), "");
}

// Steps and fights ---------------------------------------------------------------------------

TEST_F(HeroTest, PlainStepWalksForAFifthOfASecondAndRecordsTheTurn) {
  LoadToHold();
  const platform::Vector3 from = Cell("C01")->WorldPosition();
  const platform::Vector3 to = Cell("C00")->WorldPosition();
  const double start = Now();
  Step("C00");
  // Everything up to the next RunUntilTime is checked without running a frame: the click itself
  // sets state, facing, target, animation and sound, and only the movement takes time.
  EXPECT_EQ(logic_->gameState, GameStates::OnHeroState);
  EXPECT_EQ(hero_->heroFacingDirection, HeroFacingDirections::facingLeft);
  // lastPosition refers to the hero's own object, not to the cell it leaves, so the world position
  // read through it changes during the walk.
  EXPECT_EQ(hero_->lastPosition, &hero_->Owner());
  EXPECT_EQ(hero_->newPosition, Cell("C00"));
  EXPECT_EQ(HeroState(), "Hero_Move_Side");
  EXPECT_EQ(Plays("Hero_Move"), 1);

  // Halfway through the 0.2 s walk the hero must be strictly between the two cells, and the
  // history still has one entry because a turn is recorded on arrival, not on departure.
  RunUntilTime(start + 0.1);
  const float x = hero_->Owner().WorldPosition().x;
  EXPECT_LT(x, from.x);
  EXPECT_GT(x, to.x);
  EXPECT_TRUE(HeroSprite().FlipX());
  EXPECT_EQ(hero_->heroTrackedPositions.size(), 1u);

  RunUntilTime(start + 0.3);
  EXPECT_EQ(hero_->Owner().WorldPosition(), to);
  ASSERT_EQ(hero_->heroTrackedPositions.size(), 2u);
  EXPECT_EQ(hero_->heroTrackedPositions[1], Cell("C00"));
  EXPECT_EQ(hero_->heroTrackedFacingDirections[1], HeroFacingDirections::facingLeft);
  EXPECT_EQ(logic_->highlightedPosition, nullptr);
}

TEST_F(HeroTest, EndingOnTheClosedGoalShowsTheGoalAlertAndTheEnemiesAct) {
  LoadToHold();
  Step("C00");
  // Step has already left the hold state, so this waits for a full round, including the enemies'
  // turn, instead of returning at once.
  ASSERT_TRUE(WaitFor(GameStates::OnHoldState, 5));
  // The alert is compared by its text key, so the check does not depend on the wording shown to
  // the player.
  EXPECT_EQ(hero_->uiGameScene->uiAlertMessageText->Key(), "UIGAMESCENE_ALERTS_GOAL");
  EXPECT_EQ(hero_->heroTrackedPositions.size(), 2u);
  // From C00 the hero may go up the bridge to B00 or back to C01.
  EXPECT_TRUE(hero_->moveUpAvailable);
  EXPECT_TRUE(hero_->moveRightAvailable);
  EXPECT_FALSE(hero_->moveLeftAvailable);
}

TEST_F(HeroTest, EndingOnTheOpenGoalStartsTheGoalSequenceInsteadOfTheEnemies) {
  // Requiring no defeated enemies opens the goal from the start. With the file's own value the
  // same step ends on a closed goal, as in the test before.
  LoadToHold([](LevelDescription& level) { level.enemiesDefeatedGoal = 0; });
  Step("C00");
  // Half a second covers the 0.2 s walk and leaves time for the arrival to be handled. The two
  // state checks then rule out both an enemy turn and a new offer of steps.
  engine_.RunFor(0.5);
  EXPECT_TRUE(LogHas("SUCCESS - Hero has reached the GOAL"));
  EXPECT_NE(logic_->gameState, GameStates::OnEnemyEarlyState);
  EXPECT_NE(logic_->gameState, GameStates::OnHoldState);
}

// One attack case: the energy written into the level and the energy expected once Enemy01 with its
// single point is defeated.
struct EnergyCase {
  int energyBefore;
  int energyAfter;
};

class HeroAttackTest : public HeroTest, public ::testing::WithParamInterface<EnergyCase> {};

TEST_P(HeroAttackTest, AttackFromBehindDefeatsTheEnemyAndGainsItsEnergyUpToThree) {
  const EnergyCase c = GetParam();
  LoadToHold(
      [&](LevelDescription& level) { level.heroSpecialSkillsEnergyPoints = c.energyBefore; });
  EnemyBase* enemy = Enemy("Enemy01");
  const double start = Now();
  Step("C02");
  // No frame has run since the click, so the fight is settled inside it. The enemy pointer taken
  // earlier is still read here: a defeat clears the alive flag and the cell's reference, but the
  // object remains.
  EXPECT_EQ(logic_->gameState, GameStates::OnActionState);
  EXPECT_TRUE(LogHas("Enemy01 in moving position"));
  EXPECT_TRUE(LogHas("Enemy01 defeated"));
  EXPECT_FALSE(enemy->enemyIsAlive);
  EXPECT_EQ(Cell("C02")->GetComponent<MovePoint>()->enemyAtPosition, nullptr);
  EXPECT_EQ(hero_->heroSpecialSkillsEnergyPoints, c.energyAfter);
  EXPECT_EQ(HeroState(), "Hero_Attack_Side");
  EXPECT_EQ(hero_->effectsAnimator->CurrentStateName(), "HeroSpecialEffects_Slash");
  EXPECT_EQ(Plays("Hero_Attack"), 1);

  // The strike holds the hero on its cell for a quarter second before the walk.
  RunUntilTime(start + 0.2);
  EXPECT_EQ(hero_->Owner().WorldPosition(), Cell("C01")->WorldPosition());
  // A strike of 0.25 s and a walk of 0.2 s end at 0.45 s, so by 0.55 s the hero has arrived and
  // the turn is recorded.
  RunUntilTime(start + 0.55);
  EXPECT_EQ(hero_->Owner().WorldPosition(), Cell("C02")->WorldPosition());
  ASSERT_EQ(hero_->heroTrackedEnergyPoints.size(), 2u);
  EXPECT_EQ(hero_->heroTrackedEnergyPoints[1], c.energyAfter);
  EXPECT_TRUE(hero_->heroIsAlive);
}

// The energy stops at three: 0 + 1 gives 1, 2 + 1 gives 3, and 3 + 1 would give 4 but stays 3. The
// generated name uses only energyBefore, so two cases with the same starting energy would clash,
// as googletest requires unique names.
INSTANTIATE_TEST_SUITE_P(HeroEnergy, HeroAttackTest,
                         ::testing::Values(EnergyCase{0, 1}, EnergyCase{2, 3}, EnergyCase{3, 3}),
                         [](const ::testing::TestParamInfo<EnergyCase>& info) {
                           return "From" + std::to_string(info.param.energyBefore);
                         });

TEST_F(HeroTest, StepOntoAFacingEnemyDefeatsTheHeroWithoutRecordingTheTurn) {
  LoadToHold();
  const double start = Now();
  Step("D01");
  EXPECT_EQ(logic_->gameState, GameStates::OnActionState);
  // The outcome is logged at the click, but the hero still waits on its cell and walks over before
  // the game over state is entered.
  EXPECT_TRUE(LogHas("Hero defeated"));
  EXPECT_TRUE(Enemy("Enemy02")->enemyIsAlive);

  RunUntilTime(start + 0.18);
  EXPECT_EQ(hero_->Owner().WorldPosition(), Cell("C01")->WorldPosition());
  RunUntilTime(start + 0.5);
  EXPECT_EQ(hero_->Owner().WorldPosition(), Cell("D01")->WorldPosition());
  EXPECT_EQ(logic_->gameState, GameStates::OnGameOverStateAlt);
  EXPECT_FALSE(hero_->heroIsAlive);
  // A lost step adds nothing to the histories, so they still hold just the opening entry although
  // the hero now stands on D01.
  EXPECT_EQ(hero_->heroTrackedPositions.size(), 1u);
  EXPECT_EQ(hero_->heroTrackedFacingDirections.size(), 1u);
  // The defeat show follows the arrival by 0.2 s.
  EXPECT_NE(HeroState(), "Hero_Defeated");
  // The hero had arrived by 0.5 s at the latest, so a show 0.2 s later has begun by 0.7 s, and
  // 0.75 s is enough whatever the exact arrival frame.
  RunUntilTime(start + 0.75);
  EXPECT_EQ(HeroState(), "Hero_Defeated");
  // The clip played for the hero's own defeat is the one named after the enemy.
  EXPECT_EQ(Plays("Enemy_Defeated"), 1);
}

TEST_F(HeroTest, PortalArrivalDefeatsEvenAFacingEnemy) {
  LoadToHold();
  // Sets by hand the two positions that the fight check is given here, then calls the check
  // directly. D01 holds the same facing enemy that defeats a stepping hero; with true passed, the
  // enemy falls instead.
  hero_->lastPosition = &hero_->Owner();
  hero_->heroPosition = Cell("D01");
  const Hero::FightOutcome outcome = hero_->HeroVSEnemiyVerification(true);
  EXPECT_FALSE(outcome.heroDefeated);
  EXPECT_EQ(outcome.heroMoveAnimation, 2);
  EXPECT_FALSE(Enemy("Enemy02")->enemyIsAlive);
  EXPECT_EQ(logic_->gameState, GameStates::OnActionState);
}

TEST_F(HeroTest, AnUpOrDownTurnRecordsTheLastSideFacing) {
  LoadToHold();
  Step("C00");
  ASSERT_TRUE(WaitFor(GameStates::OnHoldState, 5));
  Step("B00");
  EXPECT_EQ(hero_->heroFacingDirection, HeroFacingDirections::facingUp);
  // Waits for the third entry rather than for a fixed time: the start cell, C00 and B00 make one
  // entry each.
  ASSERT_TRUE(engine_.RunUntil([&] { return hero_->heroTrackedFacingDirections.size() == 3; }, 1));
  // The current facing and the recorded one differ on purpose of the check: the hero faces up, yet
  // the third entry repeats left, the last side it faced.
  const std::vector<HeroFacingDirections> expected{HeroFacingDirections::facingRight,
                                                   HeroFacingDirections::facingLeft,
                                                   HeroFacingDirections::facingLeft};
  EXPECT_EQ(hero_->heroTrackedFacingDirections, expected);
  // Facing up keeps the sprite as the last side left it.
  EXPECT_TRUE(HeroSprite().FlipX());
}

TEST_F(HeroTest, DefeatTakesTheStunSparkOffAndEntersTheGivenGameOverState) {
  LoadToHold();
  hero_->StunSparkActiveAnimation(Cell("C00"));
  // A stun is kept in two places, the hero's stunPositionActive and the flag on the cell. They
  // must be set and cleared together, which is why the defeat below is checked for both.
  EXPECT_EQ(hero_->stunPositionActive, Cell("C00"));
  EXPECT_TRUE(Cell("C00")->GetComponent<MovePoint>()->isPositionStun);
  EXPECT_TRUE(LogHas("MovePointC00 is Stunned"));

  hero_->HeroDefeatedActions(GameStates::OnGameOverStateAlt2);
  EXPECT_EQ(hero_->stunPositionActive, nullptr);
  EXPECT_FALSE(Cell("C00")->GetComponent<MovePoint>()->isPositionStun);
  EXPECT_EQ(logic_->gameState, GameStates::OnGameOverStateAlt2);
  EXPECT_FALSE(hero_->heroIsAlive);
}

TEST_F(HeroTest, BumpReactionMarksTheBumpAtOnceAndPlaysAfterFourTenths) {
  LoadToHold();
  const double start = Now();
  // The reaction is a sequence whose first part runs as soon as it is started: the bump flag is
  // set before any frame. The animation waits for 0.4 s, enclosed by the checks at 0.38 and 0.42
  // s.
  hero_->StartSequence(hero_->HeroBumpedActions());
  EXPECT_TRUE(hero_->heroInBump);
  RunUntilTime(start + 0.38);
  EXPECT_NE(HeroState(), "Hero_Bump");
  RunUntilTime(start + 0.42);
  EXPECT_EQ(HeroState(), "Hero_Bump");
  // The next end of turn allows the reaction again.
  hero_->HeroEndTurn(false);
  EXPECT_FALSE(hero_->heroInBump);
}

// Commands, cursors and highlighting -------------------------------------------------------

TEST_F(HeroTest, StepCommandsActOnlyInTheHoldState) {
  LoadToHold();
  // C00 is an offered step, so only the state can be the reason for a refusal. The hold state for
  // special skills is in the list too, since it does not accept plain steps. One scene serves all
  // passes, which works because each command must change nothing.
  for (GameStates state :
       {GameStates::OnStartState, GameStates::OnHoldSpecialSkillsState, GameStates::OnHeroState,
        GameStates::OnEnemyState, GameStates::OnPauseState, GameStates::OnGameOverState}) {
    SCOPED_TRACE(Name(state));
    logic_->gameState = state;
    hero_->InputMoveDefault(HeroFacingDirections::facingLeft, Cell("C00"));
    EXPECT_EQ(logic_->gameState, state);
    EXPECT_EQ(hero_->heroPosition, Cell("C01"));
    EXPECT_EQ(hero_->heroFacingDirection, HeroFacingDirections::facingRight);
  }
}

TEST_F(HeroTest, ConfirmingACellThatIsNoOfferedStepDoesNothing) {
  LoadToHold();
  // HighlightPosition is called directly, without the pointer event, so the confirmation itself
  // has to refuse a cell that is not an offered step.
  hero_->HighlightPosition(Cell("B01"));
  hero_->InputDefaultMoveActivate();
  EXPECT_EQ(logic_->gameState, GameStates::OnHoldState);

  hero_->HighlightPosition(Cell("C00"));
  // C00 was on offer when it was highlighted. After the reset, confirming it does nothing, so the
  // offers count at the moment of confirmation and an older highlight is not enough.
  hero_->HeroResetPositionsVerifiers();
  hero_->InputDefaultMoveActivate();
  EXPECT_EQ(logic_->gameState, GameStates::OnHoldState);
  EXPECT_EQ(hero_->heroPosition, Cell("C01"));
}

TEST_F(HeroTest, HighlightMovesTheActiveCursorAndRestoresTheIdleOne) {
  LoadToHold();
  SceneObject* right = Cell("C02");
  SceneObject* goal = Cell("C00");
  hero_->HighlightPosition(right);
  EXPECT_EQ(logic_->highlightedPosition, right);
  EXPECT_EQ(CursorState(ActiveCursor(right)), "CursorDefaultActive");
  EXPECT_EQ(CursorAlpha(ActiveCursor(right)), 1);
  EXPECT_EQ(CursorAlpha(IdleCursor(right)), 0);

  hero_->HighlightPosition(goal);
  EXPECT_EQ(CursorState(ActiveCursor(goal)), "CursorDefaultGoalActive");
  // Moving the highlight puts the old cell's active cursor away completely: player disabled,
  // sprite removed, alpha 0. Its idle cursor returns to alpha 1, so the cell still shows as an
  // offered step.
  EXPECT_FALSE(ActiveCursor(right)->GetComponent<AnimationPlayer>()->Enabled());
  EXPECT_EQ(ActiveCursor(right)->GetComponent<SpriteRenderer>()->GetSprite(), nullptr);
  EXPECT_EQ(CursorAlpha(ActiveCursor(right)), 0);
  EXPECT_EQ(CursorAlpha(IdleCursor(right)), 1);
  EXPECT_EQ(Plays("UI_MainButton_Highlithed"), 2);
}

TEST_F(HeroTest, SkillPanelNeedsEnergyAndClosesBackToTheHoldState) {
  LoadToHold();
  hero_->InputSpecialSkillUIActivate();
  EXPECT_TRUE(LogHas("NOT ENOUGH ENERGY POINTS"));
  EXPECT_EQ(logic_->gameState, GameStates::OnHoldState);

  hero_->heroSpecialSkillsEnergyPoints = 1;
  hero_->InputSpecialSkillUIActivate();
  EXPECT_EQ(logic_->gameState, GameStates::OnHoldSpecialSkillUIState);
  EXPECT_TRUE(hero_->uiGameCanvas->UISkillSelection->ActiveSelf());
  // No skill is learned in a test level, so the buttons refuse.
  hero_->InputSpecialSkill01Selected();
  hero_->InputSpecialSkill04Selected();
  EXPECT_EQ(hero_->heroSpecialSkill, HeroSpecialSkillsList::none);
  EXPECT_EQ(logic_->gameState, GameStates::OnHoldSpecialSkillUIState);

  hero_->InputCancel();
  EXPECT_EQ(logic_->gameState, GameStates::OnHoldState);
  EXPECT_FALSE(hero_->uiGameCanvas->UISkillSelection->ActiveSelf());
}

TEST_F(HeroTest, ChosenSkillOffersItsPatternAndCancelOffersTheStepsAgain) {
  LoadToHold([](LevelDescription& level) { level.heroSpecialSkillsEnergyPoints = 2; });
  // Selects the skill directly, because the panel's buttons refuse skills that are not learned.
  // Pattern 3 marks cells with living enemies, here C02 and D01, and the plain steps are withdrawn
  // meanwhile.
  hero_->InputSpecialSkillSelected(3, HeroSpecialSkillsList::lightningStrike);
  EXPECT_EQ(hero_->heroSpecialSkill, HeroSpecialSkillsList::lightningStrike);
  EXPECT_EQ(HeroState(), "Hero_IdleSpecialSkill");
  EXPECT_FALSE(hero_->moveLeftAvailable);
  EXPECT_EQ(CursorState(IdleCursor(Cell("C02"))), "CursorSkill");
  EXPECT_EQ(CursorState(IdleCursor(Cell("D01"))), "CursorSkill");

  hero_->HighlightSpecialSkillPosition(Cell("D01"));
  // The cost is set when a target is highlighted, before anything is paid.
  EXPECT_EQ(hero_->heroSpecialSkillPointsCost, 2);
  EXPECT_TRUE(LogHas("Special Skill Cost: -2"));
  EXPECT_EQ(CursorState(ActiveCursor(Cell("D01"))), "CursorSkillActive");

  // Cancel depends on the state: in the panel state it closes the panel, here it drops the chosen
  // skill. The state is set by hand so that this second path is taken.
  logic_->gameState = GameStates::OnHoldSpecialSkillsState;
  hero_->InputCancel();
  EXPECT_TRUE(LogHas("Special Skill cancelled"));
  EXPECT_EQ(logic_->gameState, GameStates::OnHoldState);
  EXPECT_EQ(hero_->heroSpecialSkill, HeroSpecialSkillsList::none);
  EXPECT_EQ(logic_->highlightedPosition, nullptr);
  EXPECT_TRUE(hero_->moveLeftAvailable);
  EXPECT_EQ(HeroState(), "Hero_IdleSpecialSkillEnd");
  EXPECT_EQ(Plays("Hero_SpecialSkill_Cancel"), 1);
}

TEST_F(HeroTest, SkillCostIsTakenButNeverBelowZero) {
  LoadToHold();
  struct Case {
    int energy;
    int cost;
    int left;
  };
  // The second case is the limit: 1 - 2 would be -1 and is held at 0. The pending cost is filled
  // in each time because the call must also clear it.
  for (const Case& c : {Case{2, 2, 0}, Case{1, 2, 0}, Case{3, 1, 2}}) {
    hero_->heroSpecialSkillsEnergyPoints = c.energy;
    hero_->heroSpecialSkillPointsCost = c.cost;
    hero_->HeroSubstractSpecialSkillPoints(c.cost);
    EXPECT_EQ(hero_->heroSpecialSkillsEnergyPoints, c.left);
    EXPECT_EQ(hero_->heroSpecialSkillPointsCost, 0);
  }
}

TEST_F(HeroTest, UndoIsLoggedInEveryStateAndRefusedWhileDisabled) {
  LoadToHold();
  // Undo needs both the enabled flag and a fitting state. First the state fits and the flag is
  // off, then the flag is on during the enemies' turn.
  logic_->undoEnabledVerifier = false;
  hero_->InputUndo();
  EXPECT_TRUE(LogHas("Undo button pressed"));
  EXPECT_EQ(logic_->gameState, GameStates::OnHoldState);

  logic_->undoEnabledVerifier = true;
  logic_->gameState = GameStates::OnEnemyState;
  hero_->InputUndo();
  EXPECT_EQ(logic_->gameState, GameStates::OnEnemyState);
}

TEST_F(HeroTest, UndoAfterAStepPutsTheHeroBack) {
  LoadToHold();
  Step("C00");
  ASSERT_TRUE(WaitFor(GameStates::OnHoldState, 5));
  hero_->InputUndo();
  // Undo has a state of its own and returns to the hold state afterwards. The history shrinks from
  // two entries to one, keeping the start entry, and the steps are offered again from C01.
  EXPECT_EQ(logic_->gameState, GameStates::OnUndoState);
  ASSERT_TRUE(WaitFor(GameStates::OnHoldState, 1));
  EXPECT_EQ(hero_->heroTrackedPositions.size(), 1u);
  EXPECT_EQ(hero_->heroPosition, Cell("C01"));
  EXPECT_TRUE(hero_->moveLeftAvailable);
}

TEST_F(HeroTest, PauseDuringAnEarlyDefeatResumesIntoThatDefeat) {
  LoadToHold();
  hero_->HeroDefeatedActions(GameStates::OnGameOverStateAlt2);
  // The same command pauses and resumes, so pausing has to remember the interrupted state.
  // Returning to the hold state instead would let a defeated hero go on.
  hero_->InputPause();
  EXPECT_EQ(logic_->gameState, GameStates::OnPauseState);
  hero_->InputPause();
  EXPECT_EQ(logic_->gameState, GameStates::OnGameOverStateAlt2);
}

}  // namespace
}  // namespace skarnwell
