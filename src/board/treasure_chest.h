#pragma once

#include <string_view>
#include <vector>

#include "platform/behaviour.h"

namespace platform {
class AnimationPlayer;
class SceneObject;
}  // namespace platform

namespace skarnwell {

class Hero;
class UIGameScene;

// The level's chest ("TreasureChest"): reaching it earns the treasure medal of a won run.
class TreasureChest : public platform::Behaviour {
 public:
  // The chest's cell, set by MovePositions.SetTreasurePositionSprite.
  platform::SceneObject* treasureChestPosition = nullptr;
  // Reached in the current turn history, or its medal was saved before.
  bool treasureChestIsCollected = false;
  // One entry for the start, then one per hero turn that hands over to the enemies.
  std::vector<bool> treasureChestTrackedIsCollected;
  platform::AnimationPlayer* TreasureChestAnimator = nullptr;
  Hero* hero = nullptr;

  // Scene start: finds the hero, then TreasureChestSetup().
  void Start() override;

  // Starts collected (and open) when the medal is saved, else idle; writes the first entry.
  void TreasureChestSetup();
  // A turn handed to the enemies: collects the chest if the hero landed on it; appends one entry.
  void TreasureChestCollectedVerifier();
  // Opens the chest and lights the HUD treasure icon; no sound when shown at scene start.
  void TreasureChestCollectedAnimation(bool onSceneStartVerifier);
  // Undo: closes the chest again and puts out the HUD treasure icon.
  void TreasureChestLostAnimation();
  // Plays a state on the chest's player from its start.
  void TreasureChestAnimations(std::string_view animationName);

 private:
  // The hero's landing cell is the chest's cell (same world position).
  bool HeroLandedOnChest() const;
  // The hero's heads-up display, or the scene's own when there is no hero to ask.
  UIGameScene* HeadsUpDisplay() const;
};

}  // namespace skarnwell
