#pragma once

// A whole level scene built from a tiny level text, for the tests of the things that stand on
// the board. The chest gets clips of its own, so its states can be read back whatever art the
// game ships.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "audio/audio_manager.h"
#include "board/move_positions.h"
#include "hero/hero.h"
#include "platform/animation_clip.h"
#include "platform/animation_player.h"
#include "platform/audio_system.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "rules/level_file.h"
#include "scenes/level_scene_builder.h"
#include "turn/game_logic.h"
#include "turn/game_states.h"

namespace skarnwell::board_test {

class BoardLevelScene {
  platform::AnimationSet chestSet_{"TreasureChestTest"};  // before the engine: players point here

 public:
  BoardLevelScene() {
    AudioManager::ResetRunState();
    for (const char* state : {"TreasureChestIdle", "TreasureChestActiveStart"}) {
      chestSet_.AddClip(platform::AnimationClip{.name = state, .length = 0.5f});
    }
  }

  // Builds the level and runs the scene start.
  void Load(std::string_view levelText) {
    const LevelFileResult parsed = ParseLevelFile(levelText, "test.lvl");
    ASSERT_TRUE(parsed.Ok()) << parsed.errors.front().Describe("test.lvl");
    level_ = parsed.description;
    engine.Scenes().AddScene("Level",
                             [this](platform::Scene& scene) { BuildLevelScene(scene, level_); });
    ASSERT_TRUE(engine.Scenes().LoadSceneNow("Level"));
    if (auto* chest = engine.FindObject("TreasureChest")) {
      chest->GetComponent<platform::AnimationPlayer>()->SetAnimationSet(&chestSet_);
    }
    engine.RunFrames(1);
  }

  platform::SceneObject* Cell(std::string_view name) const {
    return Board().AssignMovePosition(*ParseCellName(name));
  }
  MovePositions& Board() const {
    return *engine.FindObject("MovingPositions")->GetComponent<MovePositions>();
  }
  Hero& TheHero() const { return *engine.FindObject("Hero")->GetComponent<Hero>(); }
  GameLogic& Logic() const { return *engine.FindObject("GameLogic")->GetComponent<GameLogic>(); }

  std::size_t Plays(std::string_view clipName) {
    std::size_t plays = 0;
    for (const platform::AudioEvent& event : engine.Audio().Recorder()->Events()) {
      if (event.kind == platform::AudioEventKind::Play && event.clipName == clipName) ++plays;
    }
    return plays;
  }

  // Waits (at most 10 s of game time) until the player may give an order.
  bool WaitForPlayer() {
    return engine.RunUntil([this] { return Logic().gameState == GameStates::OnHoldState; }, 10);
  }

  mutable platform::Engine engine;

 private:
  LevelDescription level_;
};

}  // namespace skarnwell::board_test
