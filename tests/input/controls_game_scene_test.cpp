/*
 * Checks how pointer events on the cells' buttons become highlights, steps and skill targets.
 * Pointing highlights a cell only if the hero may step there or aim the chosen skill at it, and a
 * click acts only on the cell highlighted at that moment. The level, the hero and the pointer
 * helpers come from the shared InputLevelTest fixture, with the hero waiting on C04 in the hold
 * state.
 */
#include "input/controls_game_scene.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "enemies/enemy_base.h"
#include "input_level_scene.h"

namespace skarnwell::input_test {
namespace {

using ControlsGameSceneTest = InputLevelTest;

TEST_F(ControlsGameSceneTest, PointingAnOfferedStepHighlightsItAndAClickStepsThere) {
  Point("C05");
  EXPECT_EQ(Highlighted(), "MovePointC05");
  Click("C05");
  EXPECT_EQ(State(), GameStates::OnHeroState);
  EXPECT_EQ(hero_->heroPosition, Cell("C05"));
  EXPECT_EQ(hero_->heroFacingDirection, HeroFacingDirections::facingRight);
}

TEST_F(ControlsGameSceneTest, TheFirstTurnOfALevelTakesOrdersFromTheCells) {
  EXPECT_TRUE(firstTurnButtonActive_);
}

TEST_F(ControlsGameSceneTest, CellsThatAreNotOfferedStepsNeverHighlight) {
  for (const char* cell : {"B05", "B08", "E00", "C04"}) {  // corner, enemy, goal, own cell
    Point(cell);
    EXPECT_EQ(Highlighted(), "") << cell;
  }
  // C05 is an offered step, as the first test shows, so here only the hero's defeat keeps it from
  // highlighting.
  hero_->heroIsAlive = false;
  Point("C05");
  EXPECT_EQ(Highlighted(), "");
}

TEST_F(ControlsGameSceneTest, LeavingDropsTheHighlightSoOnlyTheNextCellPointedAtCanBeClicked) {
  Point("C05");
  Leave("C05");
  EXPECT_EQ(Highlighted(), "");
  Click("C05");  // no longer highlighted
  EXPECT_EQ(State(), GameStates::OnHoldState);
  // C05 is still an offered step, but the highlight is now on C03, so a click on C05 must not move
  // the hero to either cell.
  Point("C03");
  Click("C05");  // not the highlighted cell
  EXPECT_EQ(State(), GameStates::OnHoldState);
  Click("C03");
  EXPECT_EQ(State(), GameStates::OnHeroState);
  EXPECT_EQ(hero_->heroPosition, Cell("C03"));
  EXPECT_EQ(hero_->heroFacingDirection, HeroFacingDirections::facingLeft);
}

TEST_F(ControlsGameSceneTest, WithTheGateShutCellsStillHighlightButClicksDoNothing) {
  UserInput::userInputState = UserInputStates::userInputDisable;
  Point("D04");
  EXPECT_EQ(Highlighted(), "MovePointD04");
  Click("D04");
  hero_->HighlightActiveOnClickEvent(Cell("D04")->Child(0));  // past the button, straight in
  EXPECT_EQ(State(), GameStates::OnHoldState);
  // The click below succeeds without pointing again, so the highlight set while the gate was shut
  // is still in place.
  UserInput::userInputState = UserInputStates::userInputEnable;
  Click("D04");
  EXPECT_EQ(State(), GameStates::OnHeroState);
}

// One aiming case. An empty `side` means the stored direction is not checked, and the last field
// has a default so that most cases can leave it out.
struct TargetCase {
  const char* name;
  int32_t pattern;
  HeroSpecialSkillsList skill;
  const char* cell;
  bool fits;
  // The flash move's side, stored when the cell fits.
  std::optional<HeroSpecialSkillsCursorDirections> side;
  bool firstEnemyDefeated = false;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// TargetCase; it makes failures show the case name.
void PrintTo(const TargetCase& c, std::ostream* out) {
  *out << c.name;
}

using Skill = HeroSpecialSkillsList;
using Side = HeroSpecialSkillsCursorDirections;

class SkillTargetTest : public InputLevelTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(SkillTargetTest, PointingHighlightsOnlyCellsThatFitTheChosenSkill) {
  const TargetCase& c = GetParam();
  // The flag is cleared before the skill is chosen, so both choosing and pointing meet an enemy
  // already defeated.
  if (c.firstEnemyDefeated) logic_->enemiesInLevel.front().enemyBase->enemyIsAlive = false;
  ChooseSkill(c.pattern, c.skill);
  // Opposite of what the case expects, so a stored side shows.
  hero_->heroSpecialSkillCursorDirection = c.side == Side::up ? Side::down : Side::up;
  Point(c.cell);
  EXPECT_EQ(Highlighted(), c.fits ? "MovePoint" + std::string(c.cell) : "");
  if (c.side) {
    EXPECT_EQ(hero_->heroSpecialSkillCursorDirection, *c.side);
  }
}

// Diagonal cells separate two of the patterns: B05 fits the stationary skill, while B03 is refused
// for the flash move, which takes only the four sides.
INSTANTIATE_TEST_SUITE_P(
    Controls, SkillTargetTest,
    ::testing::Values(
        // Any living enemy on the board, however far; never an empty cell.
        TargetCase{"StunSparkFarEnemy", 3, Skill::stunSpark, "B08", true, {}},
        TargetCase{"LightningStrikeFarEnemy", 3, Skill::lightningStrike, "D08", true, {}},
        TargetCase{"StunSparkEmptyCell", 3, Skill::stunSpark, "C05", false, {}},
        TargetCase{"StunSparkDefeatedEnemy", 3, Skill::stunSpark, "B08", false, {}, true},
        // The eight cells around the hero that exist.
        TargetCase{"StationaryCorner", 1, Skill::stationary, "B05", true, {}},
        TargetCase{"StationarySide", 1, Skill::stationary, "D04", true, {}},
        TargetCase{"StationaryFarCell", 1, Skill::stationary, "B08", false, {}},
        // The four sides, each remembered for the flash move's turn.
        TargetCase{"FlashMoveUp", 2, Skill::flashMove, "B04", true, Side::up},
        TargetCase{"FlashMoveDown", 2, Skill::flashMove, "D04", true, Side::down},
        TargetCase{"FlashMoveLeft", 2, Skill::flashMove, "C03", true, Side::left},
        TargetCase{"FlashMoveRight", 2, Skill::flashMove, "C05", true, Side::right},
        TargetCase{"FlashMoveCorner", 2, Skill::flashMove, "B03", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsGameSceneTest, ClickOnTheHighlightedTargetCarriesOutTheSkill) {
  ChooseSkill(3, HeroSpecialSkillsList::stunSpark);
  Point("B08");
  Click("D08");  // another enemy, but not the highlighted one
  // The log keeps earlier entries, so the absence of the message has to be checked before the
  // click that succeeds. The refused click must also cost nothing; the accepted one takes one
  // point, from 3 to 2.
  EXPECT_FALSE(engine_.Log().Contains("Hero used special skill: stunSpark"));
  EXPECT_EQ(hero_->heroSpecialSkillsEnergyPoints, 3);
  Click("B08");
  EXPECT_TRUE(engine_.Log().Contains("Hero used special skill: stunSpark"));
  EXPECT_EQ(hero_->heroSpecialSkillsEnergyPoints, 2);
}

}  // namespace
}  // namespace skarnwell::input_test
