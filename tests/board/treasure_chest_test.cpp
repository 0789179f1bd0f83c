/*
 * Puts a hero next to a treasure chest in a one-road level and checks when the chest opens, stays
 * shut or closes again. Load builds the level, with or without a saved medal; after it Chest() and
 * ChestState() read the live scene. Most cases set the hero's target cell by hand and call the
 * verifier directly, while the last one plays a real move and a real undo through the hero's
 * input.
 */
#include "board/treasure_chest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_level_scene.h"
#include "platform/animation_player.h"
#include "platform/persistent_store.h"
#include "progress/save_data.h"
#include "rules/hero_facing_directions.h"

namespace skarnwell {
namespace {

using board_test::BoardLevelScene;

// The hero on C00, the chest beside C01, the goal at the row's far end.
constexpr const char* kChestLevel = R"(level 3
defeat 0
goal C04
treasure C01
hero C00 facingRight

board
A  .  .  .  .  .  .  .  .  .

B  .  .  .  .  .  .  .  .  .

C  o--o--o--o--o  .  .  .  .

D  .  .  .  .  .  .  .  .  .

E  .  .  .  .  .  .  .  .  .
end
)";

class TreasureChestTest : public ::testing::Test {
 protected:
  // The medal has to be in the store before the scene loads, because the chest takes its starting
  // state from it. The key ends in "3" to match "level 3" in kChestLevel; change one and the other
  // must follow.
  void Load(bool medalSaved) {
    if (medalSaved) {
      scene_.engine.Store().SetInt(std::string(SaveData::levelTreasureData) + "3", 1);
    }
    scene_.Load(kChestLevel);
  }
  // Looks the chest up afresh on each call and dereferences the result, so Load must have run
  // first.
  TreasureChest& Chest() {
    return *scene_.engine.FindObject("TreasureChest")->GetComponent<TreasureChest>();
  }
  std::string ChestState() { return Chest().TreasureChestAnimator->CurrentStateName(); }

  BoardLevelScene scene_;
};

TEST_F(TreasureChestTest, StartsClosedWithoutASavedMedal) {
  Load(false);
  EXPECT_FALSE(Chest().treasureChestIsCollected);
  EXPECT_EQ(Chest().treasureChestTrackedIsCollected, std::vector<bool>{false});
  EXPECT_EQ(ChestState(), "TreasureChestIdle");
  EXPECT_EQ(Chest().treasureChestPosition, scene_.Cell("C01"));
}

TEST_F(TreasureChestTest, ASavedMedalOpensTheChestAtOnceWithoutItsSound) {
  Load(true);
  scene_.engine.RunFor(1);
  EXPECT_TRUE(Chest().treasureChestIsCollected);
  EXPECT_EQ(Chest().treasureChestTrackedIsCollected, std::vector<bool>{true});
  EXPECT_EQ(ChestState(), "TreasureChestActiveStart");
  EXPECT_EQ(scene_.Plays("GameScene_Treasure_Obtained"), 0u);
  EXPECT_EQ(scene_.Plays("GameScene_TreasureChestActiveAnimation"), 0u);
}

// Each verifier call appends one entry, so two calls on the chest's cell turn {false} into {false,
// true, true}. The sound belongs to the change from closed to open: the second call finds the
// chest already collected and leaves the count at one.
TEST_F(TreasureChestTest, LandingOpensTheChestOnceAndLosingClosesIt) {
  Load(false);
  scene_.TheHero().newPosition = scene_.Cell("C01");

  Chest().TreasureChestCollectedVerifier();
  Chest().TreasureChestCollectedVerifier();

  EXPECT_TRUE(Chest().treasureChestIsCollected);
  EXPECT_EQ(Chest().treasureChestTrackedIsCollected, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(ChestState(), "TreasureChestActiveStart");
  EXPECT_TRUE(scene_.engine.Log().Contains("Treasure Chest has been collected!"));
  EXPECT_EQ(scene_.Plays("GameScene_Treasure_Obtained"), 1u);

  Chest().TreasureChestLostAnimation();
  EXPECT_EQ(ChestState(), "TreasureChestIdle");
  EXPECT_TRUE(scene_.engine.Log().Contains("Treasure chest has been lost!"));
}

// A call away from the chest still records an entry, {false} becoming {false, false}, which keeps
// the list in step with the number of calls.
TEST_F(TreasureChestTest, ElsewhereTheChestOnlyRepeatsItsState) {
  Load(false);
  scene_.TheHero().newPosition = scene_.Cell("C02");

  Chest().TreasureChestCollectedVerifier();

  EXPECT_FALSE(Chest().treasureChestIsCollected);
  EXPECT_EQ(Chest().treasureChestTrackedIsCollected, (std::vector<bool>{false, false}));
  EXPECT_EQ(scene_.Plays("GameScene_Treasure_Obtained"), 0u);
}

// The whole road: a step onto the chest's cell opens it; undoing that turn closes it again.
TEST_F(TreasureChestTest, UndoingTheTurnThatReachedTheChestLosesIt) {
  Load(false);
  Hero& hero = scene_.TheHero();
  // Input is given only once the game waits for the player; the same wait after the move and the
  // undo lets each turn finish before the chest is read.
  ASSERT_TRUE(scene_.WaitForPlayer());
  hero.InputMoveDefault(HeroFacingDirections::facingRight, scene_.Cell("C01"));
  ASSERT_TRUE(scene_.WaitForPlayer());
  ASSERT_TRUE(Chest().treasureChestIsCollected);

  hero.InputUndo();
  ASSERT_TRUE(scene_.WaitForPlayer());

  EXPECT_FALSE(Chest().treasureChestIsCollected);
  // The undo removes the move's entry instead of appending another, leaving just the one from
  // set-up.
  EXPECT_EQ(Chest().treasureChestTrackedIsCollected, std::vector<bool>{false});
  EXPECT_EQ(ChestState(), "TreasureChestIdle");
}

}  // namespace
}  // namespace skarnwell
