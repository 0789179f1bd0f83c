#pragma once

#include <vector>

#include "platform/behaviour.h"
#include "rules/move_positions_list.h"

namespace platform {
class ParticleEmitter;
class SceneObject;
}  // namespace platform

namespace skarnwell {

class GameLogic;
class Hero;
class MovePositions;

// An energy prism on a cell (a child of "EnergySources"): gives the hero one energy point once
// per turn history. Child 0 plays the activation effect; child 1 carries the particles.
class EnergySource : public platform::Behaviour {
 public:
  platform::SceneObject* energySource = nullptr;
  platform::SceneObject* energySourceMovePoint = nullptr;
  MovePositionsList energySourcePosition = MovePositionsList::MovePointDefault;
  platform::ParticleEmitter* energySourceParticles = nullptr;
  // Taken in the current turn history.
  bool energySourceCollected = false;
  // One entry for the start, then one per completed hero turn.
  std::vector<bool> energySourceCollectedTrackingList;
  Hero* hero = nullptr;
  MovePositions* movePositions = nullptr;
  GameLogic* gameLogic = nullptr;

  // Scene start (active sources only): finds its references, places and registers itself and
  // shows the prism.
  void Start() override;

  // Moves the source onto its cell, shifted by x - 0.3 and y - 0.725.
  void PositionEnergySource();
  // Appends this source to GameLogic.energySourcesList and false to its history.
  void AddEnergySource();
  // Shows the prism and emits 5 particles a second (start and undo).
  void EnergySourceAnimationStart();
  // Hides the prism, plays "EnergyPrismActive_On" on child 0 and stops the particles.
  void EnergySourceAnimationEnd();
  // End of a hero turn: collects the source if the hero landed on it; appends one history entry.
  void EnergySourceCollectedVerifier();

 private:
  // The hero's landing cell is this source's cell (same world position).
  bool HeroLandedOnSource() const;
  // Takes the source: hides it, plays its sound and gives the hero a point, at most 3.
  void Collect();
};

}  // namespace skarnwell
