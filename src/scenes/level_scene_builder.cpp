/*
 * Assembles a level scene in two passes over one LevelSceneParts record. The builders first create
 * the objects and note them in the record; the Link functions then fill in references whose
 * targets did not exist when their owner was made, above all the hero. The threat marks come last,
 * when the rest is built and linked.
 */
#include "scenes/level_scene_builder.h"

#include <string_view>

#include "audio/audio_manager.h"
#include "audio/sound_catalogue.h"
#include "board/energy_source.h"
#include "board/move_point.h"
#include "board/move_positions.h"
#include "board/treasure_chest.h"
#include "hero/hero.h"
#include "input/controls_game_scene.h"
#include "input/controls_swipe_game_scene.h"
#include "level_ui/ui_game_scene.h"
#include "level_ui/ui_pause_and_game_over.h"
#include "level_ui/ui_scene_interstitials.h"
#include "level_ui/ui_scene_tutorials.h"
#include "level_ui/ui_skill_selection.h"
#include "menus/ui_canvas_scaler.h"
#include "menus/ui_game_canvas.h"
#include "menus/ui_loading_screen.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "rules/level_file.h"
#include "scenes/level_board_builder.h"
#include "scenes/level_camera_builder.h"
#include "scenes/level_hero_builder.h"
#include "scenes/level_interface_builder.h"
#include "scenes/level_pieces_builder.h"
#include "scenes/level_resources.h"
#include "scenes/level_scene_parts.h"
#include "scenes/level_threat_marks_builder.h"
#include "turn/game_logic.h"

namespace skarnwell {

namespace {

using platform::SceneObject;

void BuildAudio(LevelSceneParts& parts) {
  SceneObject& object = parts.scene->CreateObject("AudioManager");
  auto& manager = object.AddComponent<AudioManager>();
  ConfigureDefaultSounds(manager, parts.scene->GetEngine().Audio());
  parts.audioManager = &manager;
}

// The turn engine with the level's description, and the two ways of giving orders.
void BuildGameLogic(LevelSceneParts& parts) {
  // The logic is made early because the enemies and energy sources copy parts.gameLogic as they
  // are built. Its own references to the board, hero and canvas wait for LinkGameLogic.
  SceneObject& object = parts.scene->CreateObject("GameLogic");
  auto& logic = object.AddComponent<GameLogic>();
  logic.goalPosition = parts.level->goalPosition;
  logic.treasurePosition = parts.level->treasurePosition;
  logic.levelNumber = parts.level->levelNumber;
  logic.enemiesDefeatedGoal = parts.level->enemiesDefeatedGoal;
  object.AddComponent<ControlsGameScene>();
  object.AddComponent<ControlsSwipeGameScene>();
  parts.gameLogic = &logic;
}

// Needs the canvas, the hero and the scene effects in place. The effects are looked up by name, so
// the strings here must match those given in BuildLevelPieces.
void LinkGameLogic(const LevelSceneParts& parts) {
  GameLogic& logic = *parts.gameLogic;
  const UIGameCanvas& canvas = *parts.uiGameCanvas;
  logic.movePositions = parts.movePositions;
  logic.hero = parts.hero;
  logic.audioManager = parts.audioManager;
  logic.uiGameCanvas = parts.uiGameCanvas;
  logic.uiSceneInerstitials =
      platform::ComponentOf<UISceneInterstitials>(canvas.UISceneInterstitials);
  logic.uiSceneTutorials = platform::ComponentOf<UISceneTutorials>(canvas.UISceneTutorials);
  logic.uiLoadingScreen = platform::ComponentOf<UILoadingScreen>(canvas.UILoadingScreen);
  logic.sceneEffectWaterRipple = parts.scene->FindObject("SceneSpecialEffect_WaterRipples");
  logic.sceneEffectBumpClash = parts.scene->FindObject("SceneSpecialEffect_BumpClash");
  logic.sceneEffectStunClash = parts.scene->FindObject("SceneSpecialEffect_StunClash");
  const SceneObject& controls = parts.gameLogic->Owner();
  // Both components were added to this same object in BuildGameLogic, so the lookups are used
  // without a null check.
  controls.GetComponent<ControlsGameScene>()->hero = parts.hero;
  controls.GetComponent<ControlsSwipeGameScene>()->hero = parts.hero;
}

// Hands the finished hero to the chest and prisms, which were built before it, and gives the board
// its way back to the turn logic.
void LinkBoard(const LevelSceneParts& parts) {
  parts.movePositions->gameLogic = parts.gameLogic;
  parts.treasureChest->GetComponent<TreasureChest>()->hero = parts.hero;
  const SceneObject* sources = parts.scene->FindObject("EnergySources");
  // The container is created even for a level without prisms, in which case the loop runs zero
  // times. Children without an EnergySource are skipped.
  for (std::size_t i = 0; sources != nullptr && i < sources->ChildCount(); ++i) {
    if (auto* source = platform::ComponentOf<EnergySource>(sources->Child(i)))
      source->hero = parts.hero;
  }
  Hero& hero = *parts.hero;
  // The hero's available moves start from the MovePoint of the cell it stands on; with no cell,
  // the field keeps its earlier value.
  if (hero.heroPosition != nullptr) {
    hero.currentAvailablePositions = hero.heroPosition->GetComponent<MovePoint>();
  }
}

// The canvas must already hold the skill and pause windows, since their components are
// dereferenced directly, and the camera must have been built for the scaler to receive its
// pixel-perfect component.
void LinkInterface(const LevelSceneParts& parts) {
  const UIGameCanvas& canvas = *parts.uiGameCanvas;
  parts.uiGameScene->hero = parts.hero;
  platform::ComponentOf<UISkillSelection>(canvas.UISkillSelection)->hero = parts.hero;
  platform::ComponentOf<UIPauseAndGameOver>(canvas.UIPauseAndGameOver)->hero = parts.hero;
  canvas.Owner().GetComponent<UICanvasScaler>()->pixelPerfectMainCamera =
      parts.mainCamera->GetComponent<platform::PixelPerfectCamera>();
}

}  // namespace

void BuildLevelScene(platform::Scene& scene, const LevelDescription& level) {
  // The order matters. Pieces and occupants read parts.cells to find their place, and a null cell
  // leaves them where they were created, so the board precedes them. Occupants also copy
  // parts.movePositions. The record itself is local and ends with this call.
  LevelSceneParts parts;
  parts.scene = &scene;
  parts.level = &level;
  parts.resources = &LevelResources::Of(scene.GetEngine());
  BuildAudio(parts);
  BuildGameLogic(parts);
  BuildLevelCamera(parts);
  BuildLevelBoard(parts);
  BuildLevelPieces(parts);
  BuildLevelOccupants(parts);
  BuildLevelInterface(parts);
  BuildLevelHero(parts);
  LinkGameLogic(parts);
  LinkBoard(parts);
  LinkInterface(parts);
  BuildLevelThreatMarks(parts);
}

}  // namespace skarnwell
