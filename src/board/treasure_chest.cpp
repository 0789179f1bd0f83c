/*
 * Tracks whether the level's chest has been reached and keeps the chest's animation and the HUD
 * icon in step with that. Setup writes the first history entry and each later check adds exactly
 * one, so the history can be read turn by turn. The animation methods change only what is seen,
 * never the flag or the history.
 */
#include "board/treasure_chest.h"

#include <string>

#include "audio/audio_manager.h"
#include "hero/hero.h"
#include "level_ui/ui_game_scene.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/scene_object.h"
#include "turn/game_logic.h"

namespace skarnwell {

using platform::SceneObject;

namespace {}  // namespace

void TreasureChest::Start() {
  hero = GetEngine().FindComponent<Hero>("Hero");
  TreasureChestSetup();
}

void TreasureChest::TreasureChestSetup() {
  // Must be set before either branch below, since both play an animation through it.
  TreasureChestAnimator = Owner().GetComponent<platform::AnimationPlayer>();
  auto* gameLogic = GetEngine().FindComponent<GameLogic>("GameLogic");
  // Without a GameLogic the medal counts as not yet won, and the chest starts closed.
  if (gameLogic != nullptr && gameLogic->MedalsSaveDataVerifierTreasure()) {
    // The medal is already won: the chest stays open and its first entry can never be undone.
    treasureChestIsCollected = true;
    treasureChestTrackedIsCollected.push_back(true);
    TreasureChestCollectedAnimation(true);
    return;
  }
  treasureChestIsCollected = false;
  treasureChestTrackedIsCollected.push_back(false);
  TreasureChestAnimations("TreasureChestIdle");
}

void TreasureChest::TreasureChestCollectedVerifier() {
  // The current state is written again on this path too, so no turn is left out. A start, a miss,
  // a landing and one more turn give false, false, true, true.
  if (treasureChestIsCollected || !HeroLandedOnChest()) {
    treasureChestTrackedIsCollected.push_back(treasureChestIsCollected);
    return;
  }
  Log().Write("Treasure Chest has been collected!");
  treasureChestIsCollected = true;
  treasureChestTrackedIsCollected.push_back(true);
  TreasureChestCollectedAnimation(false);
  if (AudioManager::instance != nullptr) {
    AudioManager::instance->PlaySound("GameScene_Treasure_Obtained");
  }
}

void TreasureChest::TreasureChestCollectedAnimation(bool onSceneStartVerifier) {
  TreasureChestAnimations("TreasureChestActiveStart");
  if (UIGameScene* hud = HeadsUpDisplay()) {
    // The HUD runs its own sequence, so this method returns without waiting for the icon.
    hud->StartSequence(
        hud->UITreasureObtainedAnimation("TreasureEarned_Start", onSceneStartVerifier));
  }
}

// Leaves treasureChestIsCollected and the history as they are; a caller that undoes a turn has to
// restore those itself.
void TreasureChest::TreasureChestLostAnimation() {
  Log().Write("Treasure chest has been lost!");
  TreasureChestAnimations("TreasureChestIdle");
  if (UIGameScene* hud = HeadsUpDisplay()) {
    hud->StartSequence(hud->UITreasureLostAnimation("TreasureIcon_NotObtained"));
  }
}

void TreasureChest::TreasureChestAnimations(std::string_view animationName) {
  if (TreasureChestAnimator != nullptr) TreasureChestAnimator->Play(animationName);
}

// Compares the hero's newPosition, not where his figure stands at the moment. If the hero or
// either cell is missing, the chest counts as not reached.
bool TreasureChest::HeroLandedOnChest() const {
  if (hero == nullptr || hero->newPosition == nullptr || treasureChestPosition == nullptr) {
    return false;
  }
  return platform::IsSamePosition(hero->newPosition->WorldPosition(),
                                  treasureChestPosition->WorldPosition());
}

UIGameScene* TreasureChest::HeadsUpDisplay() const {
  // A hero whose uiGameScene is not set falls through to the search as well, which matters for the
  // animation played during setup.
  if (hero != nullptr && hero->uiGameScene != nullptr) return hero->uiGameScene;
  return GetEngine().FindComponent<UIGameScene>("UIGameScene");
}

}  // namespace skarnwell
