/*
 * Exercises the behaviour enemies share: finding their parts, composing animation names, being
 * stunned or defeated, attacking, and showing an energy pulse. Most cases build a small level
 * around one enemy, trigger a sequence, and let engine time pass before reading sprite alpha,
 * animation states and the log of played sounds. Timing matters throughout: a defeat takes effect
 * only when its clip has ended, and the pulse then needs about 0.2 s more to fade. The waits are
 * chosen to fall clearly on one side of those moments.
 */
#include "enemies/enemy_base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/enemy_test_scene.h"

namespace skarnwell {
namespace {

using enemy_test::EnemySpec;
using enemy_test::EnemyTestScene;
using enemy_test::kDefeatedLength;
using Facing = EnemyFacingDirections;

class EnemyBaseTest : public ::testing::Test {
 protected:
  // Replaces the level's enemy list and builds the scene, so switches such as withoutClips have to
  // be set beforehand. The returned enemy belongs to level_.
  EnemyStatic& BuildOne(EnemySpec enemy) {
    level_.enemies = {enemy};
    level_.Build();
    return level_.Enemy(0);
  }
  // A defeated enemy's object stays in the scene; an alpha of 0 is how these tests recognise that
  // it is hidden.
  static float Alpha(const EnemyBase& enemy) { return EnemyTestScene::Sprite(enemy).GetColor().a; }
  static float PulseAlpha(const EnemyBase& enemy) {
    return enemy.enemyEnergyPulseObject->GetComponent<platform::SpriteRenderer>()->GetColor().a;
  }
  // What the hero's step onto the enemy does to it before the controller runs.
  static void DefeatedByStep(EnemyBase& enemy, int32_t action) {
    // The flags go first because the closing action can run inside StartSequence when the clip has
    // no length, and would miss anything set afterwards.
    enemy.enemyIsAlive = false;
    enemy.enemyIsStunnedStage = 0;
    // The last argument picks what happens when the clip ends: 1 hides the enemy, 3 hides it and
    // shows the Skill04 effect, and 2, used elsewhere, flips the sprite.
    enemy.StartSequence(
        enemy.EnemyAnimationController("Defeated", "Defeated", "Enemy_Defeated", action));
  }

  EnemyTestScene level_;
};

// Parts are found by child index, not by name, so the order of the children is a contract. The
// first child holds two effect animators and then the particles; the second holds the energy
// animator, the pulse object and the energy particles. The enemy also enters itself on its start
// cell, which must point back to it.
TEST_F(EnemyBaseTest, SetUpOccupiesStartCellAndFindsItsParts) {
  EnemyStatic& enemy = BuildOne({.kind = EnemyTypes::enemyStatic, .cell = "B03"});
  platform::SceneObject& self = enemy.Owner();
  EXPECT_EQ(enemy.enemyObject, &self);
  EXPECT_EQ(enemy.enemyPosition, &level_.CellObject("B03"));
  EXPECT_EQ(level_.CellPoint("B03").enemyAtPosition, &self);
  EXPECT_EQ(enemy.animator, self.GetComponent<platform::AnimationPlayer>());
  EXPECT_NE(enemy.animationControls, nullptr);
  EXPECT_EQ(enemy.specialEffectsAnimator,
            self.Child(0)->Child(0)->GetComponent<platform::AnimationPlayer>());
  EXPECT_EQ(enemy.specialEffectsAnimator02,
            self.Child(0)->Child(1)->GetComponent<platform::AnimationPlayer>());
  EXPECT_EQ(enemy.enemyParticles,
            self.Child(0)->Child(2)->GetComponent<platform::ParticleEmitter>());
  EXPECT_EQ(enemy.enemyEnergyAnimator,
            self.Child(1)->Child(0)->GetComponent<platform::AnimationPlayer>());
  EXPECT_EQ(enemy.enemyEnergyPulseObject, self.Child(1)->Child(1));
  EXPECT_EQ(enemy.enemyEnergyAnimator02,
            self.Child(1)->Child(1)->GetComponent<platform::AnimationPlayer>());
  EXPECT_EQ(enemy.enemyEnergyParticles,
            self.Child(1)->Child(2)->GetComponent<platform::ParticleEmitter>());
}

// Needs no level: EnemyNameSetUp reads only the kind, so bare components will do. Variants by
// direction mostly share one prefix, but the LR and UD defence kinds get "EnemyStaticDefense180"
// while the plain one does not.
TEST(EnemyBaseNameTest, EveryKindGetsItsAnimationPrefix) {
  struct Case {
    EnemyTypes kind;
    const char* enemyName;
  };
  const Case cases[] = {
      {EnemyTypes::enemyMoving_LR, "EnemyMoving"},
      {EnemyTypes::enemyMoving_UD, "EnemyMoving"},
      {EnemyTypes::enemyMovingJumping_LR, "EnemyMovingJumping"},
      {EnemyTypes::enemyMovingJumping_UD, "EnemyMovingJumping"},
      {EnemyTypes::enemyMovingProyectile_Down, "EnemyMovingProyectile"},
      {EnemyTypes::enemyMovingProyectile_LR, "EnemyMovingProyectile"},
      {EnemyTypes::enemyMovingProyectile_Up, "EnemyMovingProyectile"},
      {EnemyTypes::enemyStatic, "EnemyStatic"},
      {EnemyTypes::enemyStatic_FireWall, "EnemyStatic_Firewall"},
      {EnemyTypes::enemyStatic_Proyectile, "EnemyStatic_Proyectile"},
      {EnemyTypes::enemyStaticRotates, ""},
      {EnemyTypes::enemyStaticRotates_Proyectile, ""},
      {EnemyTypes::enemyStaticDefense, "EnemyStaticDefense"},
      {EnemyTypes::enemyStaticDefense_LR, "EnemyStaticDefense180"},
      {EnemyTypes::enemyStaticDefense_UD, "EnemyStaticDefense180"},
      {EnemyTypes::enemyStaticDual_LR, "EnemyStaticDual"},
      {EnemyTypes::enemyStaticDual_UD, "EnemyStaticDual"},
  };
  platform::Engine engine;
  for (const Case& c : cases) {
    // A fresh object for each case keeps a name set by an earlier kind from showing up under a
    // kind that sets none.
    auto& enemy = engine.ActiveScene().CreateObject("Enemy").AddComponent<EnemyBase>();
    enemy.enemyType = c.kind;
    enemy.EnemyNameSetUp();
    EXPECT_EQ(enemy.enemyName, c.enemyName) << Name(c.kind);
  }
  // A kind without a name leaves whatever the enemy had.
  auto& rotating = engine.ActiveScene().CreateObject("Rotating").AddComponent<EnemyBase>();
  rotating.enemyType = EnemyTypes::enemyStaticRotates;
  rotating.enemyName = "Kept";
  rotating.EnemyNameSetUp();
  EXPECT_EQ(rotating.enemyName, "Kept");
}

// A state name is the prefix, the animation and a facing suffix joined by underscores. Up gives
// "Top", down gives "Down", and left and right share "Side": a firewall enemy facing up and
// playing "Defeated" ends in "EnemyStatic_Firewall_Defeated_Top".
TEST_F(EnemyBaseTest, ControllerComposesStateNamesFromNameAnimationAndFacing) {
  struct Case {
    EnemyTypes kind;
    Facing facing;
    const char* animation;
    const char* state;
  };
  const Case cases[] = {
      {EnemyTypes::enemyStaticRotates, Facing::facingUp, "Idle", "_Idle_Top"},
      {EnemyTypes::enemyStatic, Facing::facingRight, "Attack", "EnemyStatic_Attack_Side"},
      {EnemyTypes::enemyStatic, Facing::facingLeft, "Attack", "EnemyStatic_Attack_Side"},
      {EnemyTypes::enemyStaticDual_UD, Facing::facingDown, "Stunned",
       "EnemyStaticDual_Stunned_Down"},
      {EnemyTypes::enemyStatic_FireWall, Facing::facingUp, "Defeated",
       "EnemyStatic_Firewall_Defeated_Top"},
  };
  std::vector<EnemySpec> specs;
  // All the enemies stand on C04, which does no harm here because only their animators are read,
  // not who occupies the cell.
  for (const Case& c : cases) specs.push_back({.kind = c.kind, .cell = "C04", .facing = c.facing});
  level_.enemies = specs;
  level_.Build();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EnemyStatic& enemy = level_.Enemy(i);
    enemy.StartSequence(enemy.EnemyAnimationController(cases[i].animation, "", "", 0));
    EXPECT_EQ(EnemyTestScene::StateOf(enemy.animator), cases[i].state);
    EXPECT_EQ(EnemyTestScene::StateOf(enemy.specialEffectsAnimator), "EnemiesSpecialEffects_None");
  }
}

// Effect and sound start at once, while hiding the enemy waits for the clip. The two runs bracket
// its end: 0.05 s before it the sprite is still opaque, and 0.01 s after it the sprite is gone and
// the particles play.
TEST_F(EnemyBaseTest, DefeatByStepWaitsForTheClipThenHidesEnemy) {
  EnemyStatic& enemy = BuildOne({.kind = EnemyTypes::enemyStatic});
  // No frame runs between this reading and the defeat, so the sound must carry exactly this time.
  const double start = level_.engine.GetTime().TimeSinceStart();
  DefeatedByStep(enemy, 1);
  EXPECT_EQ(EnemyTestScene::StateOf(enemy.specialEffectsAnimator),
            "EnemiesSpecialEffects_Defeated");
  ASSERT_EQ(level_.Plays("Enemy_Defeated").size(), 1u);
  EXPECT_DOUBLE_EQ(level_.Plays("Enemy_Defeated")[0].time, start);

  level_.engine.RunFor(kDefeatedLength - 0.05);
  EXPECT_EQ(Alpha(enemy), 1);
  EXPECT_FALSE(enemy.enemyParticles->IsPlaying());
  level_.engine.RunFor(0.06);
  EXPECT_EQ(Alpha(enemy), 0);
  EXPECT_TRUE(enemy.enemyParticles->IsPlaying());
  EXPECT_EQ(EnemyTestScene::StateOf(enemy.specialEffectsAnimator02), "EnemiesSpecialEffects_None");
}

// EnemyAnimation returns the clip's length, and a missing clip counts as 0. With nothing to wait
// for, the action runs before StartSequence returns, which is why no engine time passes in this
// test.
TEST_F(EnemyBaseTest, MissingClipRunsTheActionAtOnce) {
  level_.withoutClips = true;
  EnemyStatic& enemy = BuildOne({.kind = EnemyTypes::enemyStatic});
  EXPECT_EQ(enemy.EnemyAnimation("EnemyStatic_Defeated_Side"), 0);
  DefeatedByStep(enemy, 3);
  EXPECT_EQ(Alpha(enemy), 0);
  EXPECT_EQ(EnemyTestScene::StateOf(enemy.specialEffectsAnimator02),
            "EnemiesSpecialEffects_Skill04");
  // The flip action, too.
  enemy.StartSequence(enemy.EnemyAnimationController("ChangeDirection", "", "", 2));
  EXPECT_TRUE(EnemyTestScene::Sprite(enemy).FlipX());
}

// The stage is assigned, not added to or kept: an enemy already at 1 goes to 3, and one at 3 stays
// there.
TEST_F(EnemyBaseTest, StunSetsStageThreeWhateverItWas) {
  EnemyStatic& enemy = BuildOne({.kind = EnemyTypes::enemyStatic, .facing = Facing::facingDown});
  for (int32_t before : {0, 1, 2, 3}) {
    enemy.enemyIsStunnedStage = before;
    enemy.EnemyStunned();
    EXPECT_EQ(enemy.enemyIsStunnedStage, 3);
  }
  EXPECT_EQ(EnemyTestScene::StateOf(enemy.animator), "EnemyStatic_Stunned_Down");
  EXPECT_EQ(EnemyTestScene::StateOf(enemy.specialEffectsAnimator),
            "EnemiesSpecialEffects_Stunned01");
  EXPECT_EQ(EnemyTestScene::StateOf(enemy.specialEffectsAnimator02),
            "EnemiesSpecialEffects_Stunned02");
}

// Effect and sound follow from enemyName and facing, not from the kind, so one enemy is renamed
// for every row. A fire blast carries the facing in its name, with "Right" where the animation
// states say "Side"; the explosion is the same whatever the facing.
TEST_F(EnemyBaseTest, AttackEffectAndSoundByName) {
  struct Case {
    const char* enemyName;
    Facing facing;
    const char* effect;
    const char* sound;
  };
  const Case cases[] = {
      {"EnemyStatic", Facing::facingRight, "Attack_FireBlast_Right", "Enemy_Attack_01"},
      {"EnemyStatic_Firewall", Facing::facingUp, "Attack_FireBlast_Top", "Enemy_Attack_01"},
      {"EnemyStaticDefense", Facing::facingLeft, "Attack_FireExplosion",
       "Enemy_SpecialEffects_Attack_Explosion"},
      {"EnemyStaticDefense180", Facing::facingDown, "Attack_FireExplosion",
       "Enemy_SpecialEffects_Attack_Explosion"},
      {"EnemyMovingProyectile", Facing::facingLeft, "Attack_FireExplosion",
       "Enemy_SpecialEffects_Attack_Explosion"},
      {"EnemyMoving", Facing::facingLeft, "", "Enemy_Attack_02"},
      {"EnemyMovingJumping", Facing::facingUp, "", "Enemy_Attack_02"},
      {"EnemyStatic_Proyectile", Facing::facingLeft, "", ""},
      {"EnemyStaticDual", Facing::facingLeft, "", ""},
      {"", Facing::facingLeft, "", ""},
  };
  EnemyStatic& enemy = BuildOne({.kind = EnemyTypes::enemyStatic});
  for (const Case& c : cases) {
    enemy.enemyName = c.enemyName;
    enemy.enemyFacingDirection = c.facing;
    // The effect and sound names are handed back to the caller. The call itself raises the alert
    // and the hint, even for names that have no attack effect, so the alerts afterwards equal the
    // ten rows.
    const EnemyBase::AttackEffect attack = enemy.EnemyAttackSpecialEffect();
    EXPECT_EQ(attack.effect, c.effect) << c.enemyName;
    EXPECT_EQ(attack.sound, c.sound) << c.enemyName;
  }
  EXPECT_EQ(level_.Plays("Enemy_Alert").size(), std::size(cases));
  EXPECT_EQ(EnemyTestScene::StateOf(enemy.specialEffectsAnimator02),
            "EnemiesSpecialEffects_Attack_Hint");
}

// EnemyAttackSpecialEffect alone gives one alert per call, as the test above counts; a whole melee
// start gives two, along with the effect and sound chosen for the enemy's name and facing.
TEST_F(EnemyBaseTest, MeleeAttackShowsEffectPlaysSoundAndAlertsTwice) {
  EnemyStatic& enemy = BuildOne({.kind = EnemyTypes::enemyStatic, .facing = Facing::facingRight});
  enemy.EnemyMeleeAttackStart("Attack");
  EXPECT_EQ(EnemyTestScene::StateOf(enemy.animator), "EnemyStatic_Attack_Side");
  EXPECT_EQ(EnemyTestScene::StateOf(enemy.specialEffectsAnimator),
            "EnemiesSpecialEffects_Attack_FireBlast_Right");
  EXPECT_EQ(level_.Plays("Enemy_Attack_01").size(), 1u);
  EXPECT_EQ(level_.Plays("Enemy_Alert").size(), 2u);
}

// Adds nothing to the fixture; the separate name groups the energy tests into a suite of their
// own.
class EnemyEnergyTest : public EnemyBaseTest {};

// The fade has already begun when the build returns, so the first alpha lies strictly between 0
// and 1. After 0.1 s more it has grown but is not complete, and after another 0.2 s it rests at
// exactly 1.
TEST_F(EnemyEnergyTest, CarrierShowsItsPulseAtSetUp) {
  EnemyStatic& enemy = BuildOne({.kind = EnemyTypes::enemyStatic, .energy = true});
  EXPECT_TRUE(enemy.enemyPulseShowing);
  EXPECT_EQ(enemy.enemyEnergyParticles->EmissionRate(), 20);
  EXPECT_EQ(EnemyTestScene::StateOf(enemy.enemyEnergyAnimator02), "EnergyPrismEnemy_Idle");
  const float early = PulseAlpha(enemy);
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 1);
  // About 0.2 s from transparent to opaque.
  level_.engine.RunFor(0.1);
  EXPECT_GT(PulseAlpha(enemy), early);
  EXPECT_LT(PulseAlpha(enemy), 1);
  level_.engine.RunFor(0.2);
  EXPECT_EQ(PulseAlpha(enemy), 1);
}

// The first 0.3 s let the pulse become fully opaque, so the final alpha of 0 can only come from a
// fade-out caused by the defeat.
TEST_F(EnemyEnergyTest, StepDefeatAbsorbsTheEnergyPoint) {
  EnemyStatic& enemy = BuildOne({.kind = EnemyTypes::enemyStatic, .energy = true});
  level_.engine.RunFor(0.3);
  DefeatedByStep(enemy, 1);
  level_.engine.RunFor(kDefeatedLength + 0.02);
  const double defeatTime = level_.engine.GetTime().TimeSinceStart();
  EXPECT_EQ(EnemyTestScene::StateOf(enemy.enemyEnergyAnimator), "EnergyPrismEnemy_Active");
  const auto plays = level_.Plays("GameScene_EnergyPrism_Active");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_FLOAT_EQ(plays[0].delay, 0.3f);
  // The log holds the time of the request; the 0.3 s delay is kept separately. The request
  // therefore falls inside the run that has just ended, although the sound itself comes later.
  EXPECT_LT(plays[0].time, defeatTime);
  EXPECT_EQ(enemy.enemyEnergyParticles->EmissionRate(), 0);
  // The flag and the emission rate drop at once, while the alpha needs the next 0.3 s to reach 0.
  EXPECT_FALSE(enemy.enemyPulseShowing);
  level_.engine.RunFor(0.3);
  EXPECT_EQ(PulseAlpha(enemy), 0);
}

TEST_F(EnemyEnergyTest, LightningDefeatOnlyFadesThePulse) {
  EnemyStatic& enemy = BuildOne({.kind = EnemyTypes::enemyStatic, .energy = true});
  level_.engine.RunFor(0.3);
  // Has to be set before the defeat begins. It keeps the energy animation and its sound from
  // playing, so the pulse fades without the point being absorbed.
  enemy.enemyDefeatedWithSpecialSkill = true;
  DefeatedByStep(enemy, 3);
  level_.engine.RunFor(kDefeatedLength + 0.3);
  EXPECT_EQ(EnemyTestScene::StateOf(enemy.enemyEnergyAnimator), "");
  EXPECT_TRUE(level_.Plays("GameScene_EnergyPrism_Active").empty());
  EXPECT_EQ(PulseAlpha(enemy), 0);
  EXPECT_EQ(EnemyTestScene::StateOf(enemy.specialEffectsAnimator02),
            "EnemiesSpecialEffects_Skill04");
}

// Calls each of the three routes to the pulse directly, since each must refuse by itself when the
// enemy carries no energy point. The defeat at the end shows that the absorbing sound stays out as
// well.
TEST_F(EnemyEnergyTest, EnemyWithoutEnergyPointNeverShowsThePulse) {
  EnemyStatic& enemy = BuildOne({.kind = EnemyTypes::enemyStatic});
  enemy.EnemyEnegryIndicator();
  enemy.EnemyEnrgyVerification();
  enemy.StartSequence(enemy.EnemyEnergyPulseShowObject());
  level_.engine.RunFor(0.3);
  EXPECT_FALSE(enemy.enemyPulseShowing);
  EXPECT_EQ(PulseAlpha(enemy), 0);
  EXPECT_EQ(enemy.enemyEnergyParticles->EmissionRate(), 0);
  EXPECT_EQ(EnemyTestScene::StateOf(enemy.enemyEnergyAnimator02), "");
  DefeatedByStep(enemy, 1);
  level_.engine.RunFor(kDefeatedLength + 0.1);
  EXPECT_TRUE(level_.Plays("GameScene_EnergyPrism_Active").empty());
}

// Waiting 0.3 s past the clip lets the fade-out finish, so the alpha of 1 at the end proves a new
// fade-in and not a leftover. EnemyEnrgyVerification decides by enemyIsAlive, and also restores
// the emission rate of 20 that the defeat had set to 0.
TEST_F(EnemyEnergyTest, UndoOfDefeatShowsThePulseAgain) {
  EnemyStatic& enemy = BuildOne({.kind = EnemyTypes::enemyStatic, .energy = true});
  level_.engine.RunFor(0.3);
  DefeatedByStep(enemy, 1);
  level_.engine.RunFor(kDefeatedLength + 0.3);
  enemy.enemyIsAlive = true;  // what undo does before asking
  enemy.EnemyEnrgyVerification();
  level_.engine.RunFor(0.3);
  EXPECT_TRUE(enemy.enemyPulseShowing);
  EXPECT_EQ(PulseAlpha(enemy), 1);
  EXPECT_EQ(enemy.enemyEnergyParticles->EmissionRate(), 20);
}

}  // namespace
}  // namespace skarnwell
