#pragma once

#include <array>

#include "rules/move_positions_list.h"

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace skarnwell {

class AudioManager;
class CameraManager;
class GameLogic;
class Hero;
class LevelResources;
class MovePositions;
class UIGameCanvas;
class UIGameScene;
struct LevelDescription;

// What the area builders of a level scene hand each other: the objects made so far, so the last
// step can fill in every reference without searching the tree.
struct LevelSceneParts {
  platform::Scene* scene = nullptr;
  const LevelDescription* level = nullptr;
  const LevelResources* resources = nullptr;

  AudioManager* audioManager = nullptr;
  platform::SceneObject* mainCamera = nullptr;
  CameraManager* cameraManager = nullptr;
  GameLogic* gameLogic = nullptr;
  MovePositions* movePositions = nullptr;
  std::array<platform::SceneObject*, kBoardCells> cells{};  // by CellIndex
  platform::SceneObject* goal = nullptr;
  platform::SceneObject* treasureChest = nullptr;
  UIGameCanvas* uiGameCanvas = nullptr;
  UIGameScene* uiGameScene = nullptr;
  Hero* hero = nullptr;
};

}  // namespace skarnwell
