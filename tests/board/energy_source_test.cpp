/*
 * Plays a tiny level with two energy sources and checks what the hero gains from them, how a taken
 * source looks and sounds, and what an undo gives back. The fixture loads the level before the
 * test body, so the scene start has already registered and placed the sources. Two tests put the
 * hero's position in by hand and call EnergySourceCollectedVerifier themselves, while the last one
 * reaches the same result through real turns.
 */
#include "board/energy_source.h"

#include <gtest/gtest.h>

#include <vector>

#include "board_level_scene.h"
#include "platform/math.h"
#include "platform/particle_emitter.h"
#include "platform/sprite_renderer.h"
#include "rules/hero_facing_directions.h"

namespace skarnwell {
namespace {

using board_test::BoardLevelScene;

// The hero on C00; sources on C01 and C02, one step apart along row C.
constexpr const char* kTwoSources = R"(level 0
defeat 0
goal C04
treasure B02
hero C00 facingRight

board
A  .  .  .  .  .  .  .  .  .

B  .  .  o  .  .  .  .  .  .
         |
C  o--o--o--o--o  .  .  .  .

D  .  .  .  .  .  .  .  .  .

E  .  .  .  .  .  .  .  .  .
end

source C01
source C02
)";

class EnergySourceTest : public ::testing::Test {
 protected:
  // A failed ASSERT inside Load is a fatal failure in SetUp, so GoogleTest skips the test body
  // instead of running it on a half-built scene.
  void SetUp() override { scene_.Load(kTwoSources); }

  // Children are counted from 0 in the order of the level text: 0 is the source on C01, 1 the one
  // on C02.
  EnergySource& Source(int index) {
    return *scene_.engine.FindObject("EnergySources")->Child(index)->GetComponent<EnergySource>();
  }
  // A taken source is hidden by its colour's alpha, 0 for taken and 1 for shown, so its object can
  // still be looked up afterwards.
  static float PrismAlpha(const EnergySource& source) {
    return source.Owner().GetComponent<platform::SpriteRenderer>()->GetColor().a;
  }

  BoardLevelScene scene_;
};

TEST_F(EnergySourceTest, SceneStartRegistersShowsAndPlacesEverySource) {
  EnergySource& first = Source(0);
  ASSERT_EQ(scene_.Logic().energySourcesList.size(), 2u);
  EXPECT_EQ(scene_.Logic().energySourcesList[0], &first.Owner());
  // The scene start writes one entry, so the list begins with a single false before any turn has
  // ended.
  EXPECT_EQ(first.energySourceCollectedTrackingList, std::vector<bool>{false});
  EXPECT_EQ(first.energySourceMovePoint, scene_.Cell("C01"));
  EXPECT_FLOAT_EQ(PrismAlpha(first), 1);
  ASSERT_NE(first.energySourceParticles, nullptr);
  EXPECT_FLOAT_EQ(first.energySourceParticles->EmissionRate(), 5);
  EXPECT_TRUE(first.energySourceParticles->IsPlaying());

  // Changing the field moves nothing by itself; PositionEnergySource has to look the cell up again
  // and apply the offset of -0.3 and -0.725.
  first.energySourcePosition = MovePositionsList::MovePointC03;
  first.PositionEnergySource();
  const platform::Vector3 cell = scene_.Cell("C03")->WorldPosition();
  EXPECT_FLOAT_EQ(first.Owner().WorldPosition().x, cell.x - 0.3f);
  EXPECT_FLOAT_EQ(first.Owner().WorldPosition().y, cell.y - 0.725f);
}

// Energy points before and after landing. With 3 before, the gain is lost to the cap, yet the
// source still counts as taken.
struct EnergyCase {
  int before;
  int after;
};

class EnergySourceGainTest : public EnergySourceTest,
                             public ::testing::WithParamInterface<EnergyCase> {};

TEST_P(EnergySourceGainTest, LandingTakesTheSourceOnceAndCapsEnergyAtThree) {
  Hero& hero = scene_.TheHero();
  EnergySource& source = Source(0);
  hero.heroSpecialSkillsEnergyPoints = GetParam().before;
  // Stands in for a finished move: the verifier compares this cell with the source's own.
  hero.newPosition = scene_.Cell("C01");

  source.EnergySourceCollectedVerifier();
  EXPECT_EQ(hero.heroSpecialSkillsEnergyPoints, GetParam().after);
  EXPECT_TRUE(source.energySourceCollected);
  EXPECT_FLOAT_EQ(PrismAlpha(source), 0);
  EXPECT_FLOAT_EQ(source.energySourceParticles->EmissionRate(), 0);
  EXPECT_TRUE(scene_.engine.Log().Contains("Energy Source has been collected"));
  EXPECT_EQ(scene_.Plays("GameScene_EnergyPrism_Active"), 1u);

  // Ending another turn on it gives nothing more, yet still writes its entry.
  source.EnergySourceCollectedVerifier();
  EXPECT_EQ(hero.heroSpecialSkillsEnergyPoints, GetParam().after);
  EXPECT_EQ(scene_.Plays("GameScene_EnergyPrism_Active"), 1u);
  // One entry from the scene start and one from each of the two calls, the second of which repeats
  // the taken state.
  EXPECT_EQ(source.energySourceCollectedTrackingList, (std::vector<bool>{false, true, true}));
}

INSTANTIATE_TEST_SUITE_P(EnergySourcePoints, EnergySourceGainTest,
                         ::testing::Values(EnergyCase{0, 1}, EnergyCase{2, 3}, EnergyCase{3, 3}));

TEST_F(EnergySourceTest, ElsewhereTheSourceOnlyRepeatsItsState) {
  Hero& hero = scene_.TheHero();
  hero.newPosition = scene_.Cell("C02");
  const int energy = hero.heroSpecialSkillsEnergyPoints;

  Source(0).EnergySourceCollectedVerifier();

  // A turn that ends elsewhere still adds an entry, here a second false, so the list grows with
  // each call whether or not anything was taken.
  EXPECT_EQ(Source(0).energySourceCollectedTrackingList, (std::vector<bool>{false, false}));
  EXPECT_FALSE(Source(0).energySourceCollected);
  EXPECT_EQ(hero.heroSpecialSkillsEnergyPoints, energy);
  EXPECT_EQ(scene_.Plays("GameScene_EnergyPrism_Active"), 0u);
}

// The whole road: two turns take the two sources, one undo gives back only the later one.
TEST_F(EnergySourceTest, UndoGivesBackOnlyTheLaterSource) {
  Hero& hero = scene_.TheHero();
  // Orders are given only once the game is back in its hold state, so each move or undo has
  // finished before the next step.
  ASSERT_TRUE(scene_.WaitForPlayer());
  hero.InputMoveDefault(HeroFacingDirections::facingRight, scene_.Cell("C01"));
  ASSERT_TRUE(scene_.WaitForPlayer());
  hero.InputMoveDefault(HeroFacingDirections::facingRight, scene_.Cell("C02"));
  ASSERT_TRUE(scene_.WaitForPlayer());
  // Two points stay under the cap of three, so the undo's loss of one shows up plainly as 1.
  ASSERT_EQ(hero.heroSpecialSkillsEnergyPoints, 2);

  hero.InputUndo();
  ASSERT_TRUE(scene_.WaitForPlayer());

  EXPECT_TRUE(Source(0).energySourceCollected);
  EXPECT_FLOAT_EQ(PrismAlpha(Source(0)), 0);
  EXPECT_FALSE(Source(1).energySourceCollected);
  EXPECT_FLOAT_EQ(PrismAlpha(Source(1)), 1);
  EXPECT_EQ(hero.heroSpecialSkillsEnergyPoints, 1);
}

}  // namespace
}  // namespace skarnwell
