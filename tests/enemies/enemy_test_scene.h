/*
 * Builds a playable level in memory and gives tests handles to its objects. A test fills the
 * public lists and calls Build, which loads a scene through Populate: turn engine, audio and board
 * come first, then the hero, enemies and tiles. Accessors find objects by name, except enemies,
 * which are reached by their place in the list, and all of them need a built scene. Sounds are
 * read from the engine's recorder and looks from the animation players.
 */
#pragma once

// A small level scene for the enemy tests, made by hand: the 5 x 9 board, the turn engine, the
// audio manager, static enemies and fire wall tiles. Every animation state the enemies ask for
// exists, with clip lengths the tests can time.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_manager.h"
#include "audio/sound_catalogue.h"
#include "board/firewalls.h"
#include "board/move_point.h"
#include "board/move_positions.h"
#include "enemies/enemy_static.h"
#include "hero/hero.h"
#include "platform/animation_clip.h"
#include "platform/animation_player.h"
#include "platform/audio_system.h"
#include "platform/engine.h"
#include "platform/particle_emitter.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "rules/move_positions_list.h"
#include "turn/game_logic.h"

namespace skarnwell::enemy_test {

using platform::AnimationClip;
using platform::AnimationPlayer;
using platform::AnimationSet;
using platform::Engine;
using platform::ParticleEmitter;
using platform::Scene;
using platform::SceneObject;
using platform::SpriteRenderer;

// Clip lengths of the enemy states, by animation.
inline constexpr float kAttackLength = 0.5f;
inline constexpr float kDefeatedLength = 0.6f;
inline constexpr float kTurnLength = 0.4f;

// The name must be a row letter and a two-digit column of an existing cell, such as "C04", because
// the parse result is dereferenced at once.
inline MovePositionsList Cell(std::string_view name) {
  return *Parse<MovePositionsList>("MovePoint" + std::string(name));
}

// The cell is a view, so its text has to live until Build has read it; string literals do.
struct EnemySpec {
  EnemyTypes kind = EnemyTypes::enemyStatic;
  std::string_view cell = "C04";
  EnemyFacingDirections facing = EnemyFacingDirections::facingLeft;
  bool energy = false;
};

// The level's contents; Build() makes the scene and runs its first frame (the scene start).
class EnemyTestScene {
  // Before the engine, so the players never outlive their sets.
  AnimationSet enemySet_{"Enemies"};
  AnimationSet emptySet_{"NoClips"};
  AnimationSet effectSet_{"EnemiesSpecialEffects"};
  AnimationSet energySet_{"EnergyPrismEnemy"};
  AnimationSet firewallSet_{"Firewall"};

 public:
  EnemyTestScene() {
    // The reset is a call on the class, not on one manager, so it clears state that would
    // otherwise pass from one scene to the next in the same test program.
    AudioManager::ResetRunState();
    AddEnemyClips();
    AddEffectClips();
    AddOtherClips();
  }

  std::vector<EnemySpec> enemies;
  std::vector<std::string_view> tiles;
  // These are created after the active tiles, so with two active ones the first entry here becomes
  // Tile(2).
  std::vector<std::string_view> inactiveTiles;
  // When false no Hero object is made, and TheHero and HeroMoves must not be used.
  bool withHero = true;
  // Enemies whose clips are missing from their set (every state has length 0).
  bool withoutClips = false;

  // The lists are read when the scene loads, so later changes to them have no effect on it. The
  // loader keeps a pointer to this object, which therefore must not move or go away while the
  // engine may load the scene.
  void Build() {
    engine.Scenes().AddScene("Level", [this](Scene& scene) { Populate(scene); });
    engine.Scenes().LoadSceneNow("Level");
    engine.RunFrames(1);
  }

  // The index follows the order of the enemies list; an index outside it makes at() throw.
  EnemyStatic& Enemy(std::size_t index) const { return *enemyBehaviours_.at(index); }
  SceneObject& CellObject(std::string_view name) const {
    return *engine.FindObject("MovePoint" + std::string(name));
  }
  MovePoint& CellPoint(std::string_view name) const {
    return *CellObject(name).GetComponent<MovePoint>();
  }
  // Children keep the order in which they were added: active tiles first, then inactive ones.
  SceneObject& Tile(std::size_t index) const {
    return *engine.FindObject("Firewalls")->Child(index);
  }
  GameLogic& Logic() const { return *engine.FindObject("GameLogic")->GetComponent<GameLogic>(); }
  Hero& TheHero() const { return *engine.FindObject("Hero")->GetComponent<Hero>(); }
  // The hero's move of this turn: from one cell to another.
  void HeroMoves(std::string_view from, std::string_view to) const {
    // Nothing is animated. The hero's own object is put on the departure cell and doubles as
    // lastPosition, while newPosition names the destination. After HeroMoves("C05", "C04") the
    // object still stands on C05, and moving it later would move the departure point as well.
    Hero& hero = TheHero();
    hero.Owner().SetWorldPosition(CellObject(from).WorldPosition());
    hero.lastPosition = &hero.Owner();
    hero.newPosition = &CellObject(to);
  }

  static SpriteRenderer& Sprite(const EnemyBase& enemy) {
    return *enemy.Owner().GetComponent<SpriteRenderer>();
  }
  static std::string StateOf(const AnimationPlayer* player) {
    return player != nullptr ? player->CurrentStateName() : std::string("<no player>");
  }

  // Start times and delays of every play of a sound.
  struct Play {
    double time;
    float delay;
  };
  // Counts every play since the engine was made, because the recorder is not cleared here. A test
  // for a further play has to compare with the earlier count.
  std::vector<Play> Plays(std::string_view sound) const {
    std::vector<Play> plays;
    for (const platform::AudioEvent& event : engine.Audio().Recorder()->Events()) {
      if (event.kind == platform::AudioEventKind::Play && event.clipName == sound) {
        plays.push_back({event.time, event.delay});
      }
    }
    return plays;
  }
  // False means either that the loop is silent or that no loop has this name, so a misspelt name
  // would satisfy a test that expects silence.
  bool LoopPlaying(std::string_view sound) const {
    for (const Sound& loop : AudioManager::instance->soundLoops) {
      if (loop.name == sound) return loop.source->IsPlaying();
    }
    return false;
  }

  // Mutable so that the const accessors can look objects up and hand them out for tests to change.
  mutable Engine engine;

 private:
  // The empty entry yields state names that begin with the underscore, such as "_Idle_Side".
  static constexpr std::array<std::string_view, 8> kEnemyNames = {
      "EnemyStatic",     "EnemyStatic_Firewall",  "EnemyStatic_Proyectile", "",
      "EnemyStaticDual", "EnemyStaticDefense180", "EnemyStaticDefense",     "EnemyMoving"};

  void AddEnemyClips() {
    struct Animation {
      std::string_view name;
      float length;
      bool loop;
    };
    const Animation animations[] = {{"Idle", 1, true},
                                    {"Attack", kAttackLength, false},
                                    {"Stunned", 0.3f, false},
                                    {"Stunned02", 0.3f, false},
                                    {"StunnedExit", 0.3f, false},
                                    {"Defeated", kDefeatedLength, false},
                                    {"ChangeDirection", kTurnLength, false},
                                    {"ChangeDirectionB", kTurnLength, false}};
    // Every name is combined with each animation and facing, giving 8 * 8 * 3 = 192 clips, for
    // example "EnemyStaticDefense180_ChangeDirection_Top". Combinations that a kind never plays
    // are made too, so a state's presence here does not show that it is used.
    for (std::string_view enemyName : kEnemyNames) {
      for (const Animation& animation : animations) {
        for (std::string_view facing : {"Side", "Top", "Down"}) {
          enemySet_.AddClip({.name = std::string(enemyName) + "_" + std::string(animation.name) +
                                     "_" + std::string(facing),
                             .length = animation.length,
                             .loop = animation.loop});
        }
      }
    }
  }

  void AddEffectClips() {
    for (std::string_view effect :
         {"None", "Stunned01", "Stunned02", "StunnedEnd", "Defeated", "Skill01", "Skill04",
          "Attack_Hint", "Attack_FireExplosion", "Attack_FireBlast_Left", "Attack_FireBlast_Right",
          "Attack_FireBlast_Top", "Attack_FireBlast_Down"}) {
      effectSet_.AddClip({.name = "EnemiesSpecialEffects_" + std::string(effect), .length = 0.5f});
    }
  }

  void AddOtherClips() {
    energySet_.AddClip({.name = "EnergyPrismEnemy_Idle", .length = 1, .loop = true});
    energySet_.AddClip({.name = "EnergyPrismEnemy_Active", .length = 0.5f});
    for (std::string_view state :
         {"Firewall_Idle", "Firewall_On_Start", "Firewall_Off_Start", "Firewall_Off_Start02",
          "Firewall_Remove", "Firewall_Remove02"}) {
      firewallSet_.AddClip({.name = std::string(state), .length = 0.5f});
    }
  }

  void Populate(Scene& scene) {
    scene.CreateObject("GameLogic").AddComponent<GameLogic>();
    auto& manager = scene.CreateObject("AudioManager").AddComponent<AudioManager>();
    ConfigureDefaultSounds(manager, engine.Audio());
    BuildBoard(scene);
    if (withHero) scene.CreateObject("Hero").AddComponent<Hero>();
    SceneObject& statics = scene.CreateObject("EnemiesStatic");
    for (std::size_t i = 0; i < enemies.size(); ++i) AddEnemy(statics, i);
    SceneObject& firewalls = scene.CreateObject("Firewalls");
    for (std::string_view cell : tiles) AddTile(firewalls, cell, true);
    for (std::string_view cell : inactiveTiles) AddTile(firewalls, cell, false);
  }

  static void BuildBoard(Scene& scene) {
    SceneObject& board = scene.CreateObject("MovingPositions");
    board.AddComponent<MovePositions>();
    std::array<MovePoint*, kBoardCells> points{};
    for (int row = 0; row < kBoardRows; ++row) {
      for (int column = 0; column < kBoardColumns; ++column) {
        // Cells are numbered from 1, row by row. With nine columns, row 2 and column 4 give 1 + 18
        // + 4 = 23.
        const auto value = static_cast<MovePositionsList>(1 + row * kBoardColumns + column);
        SceneObject& cell = board.CreateChild(std::string(Name(value)));
        // Rows run downwards, so y is the negative row. AddEnemy uses the same layout for its
        // world positions, and the two must stay in step.
        cell.SetLocalPosition({static_cast<float>(column), static_cast<float>(-row), 0});
        points[row * kBoardColumns + column] = &cell.AddComponent<MovePoint>();
      }
    }
    // A second pass, because a cell's right and lower neighbours don't exist yet while the first
    // one is creating it.
    for (int row = 0; row < kBoardRows; ++row) {
      for (int column = 0; column < kBoardColumns; ++column) {
        MovePoint& point = *points[row * kBoardColumns + column];
        auto at = [&](int r, int c) -> SceneObject* {
          // Beyond the edge there is no neighbour, so a cell in row 0 gets a null positionUp.
          if (r < 0 || r >= kBoardRows || c < 0 || c >= kBoardColumns) return nullptr;
          return &points[r * kBoardColumns + c]->Owner();
        };
        point.positionUp = at(row - 1, column);
        point.positionDown = at(row + 1, column);
        point.positionLeft = at(row, column - 1);
        point.positionRight = at(row, column + 1);
      }
    }
  }

  void AddEnemy(SceneObject& statics, std::size_t index) {
    const EnemySpec& wanted = enemies[index];
    SceneObject& object = statics.CreateChild("Enemy0" + std::to_string(index + 1));
    object.AddComponent<SpriteRenderer>();
    // The empty set leaves the player without any of the states the enemy asks for, which is how
    // the case without clips is made.
    object.AddComponent<AnimationPlayer>().SetAnimationSet(withoutClips ? &emptySet_ : &enemySet_);
    SceneObject& effects = object.CreateChild("Effects");
    effects.CreateChild("Effect").AddComponent<AnimationPlayer>().SetAnimationSet(&effectSet_);
    effects.CreateChild("Effect02").AddComponent<AnimationPlayer>().SetAnimationSet(&effectSet_);
    effects.CreateChild("Particles").AddComponent<ParticleEmitter>();
    SceneObject& energy = object.CreateChild("Energy");
    energy.CreateChild("Absorb").AddComponent<AnimationPlayer>().SetAnimationSet(&energySet_);
    SceneObject& pulse = energy.CreateChild("Pulse");
    pulse.AddComponent<SpriteRenderer>().SetColor({1, 1, 1, 0});
    pulse.AddComponent<AnimationPlayer>().SetAnimationSet(&energySet_);
    energy.CreateChild("Particles").AddComponent<ParticleEmitter>().SetEmissionRate(0);
    // The child objects are in place before the behaviour is added, and its fields are filled in
    // right after. Set-up reads them in the first frame, which Build runs only once the whole
    // scene is populated.
    auto& enemy = object.AddComponent<EnemyStatic>();
    enemy.enemyType = wanted.kind;
    enemy.startEnemyPosition = Cell(wanted.cell);
    enemy.enemyFacingDirection = wanted.facing;
    enemy.enemyEnergyPoint = wanted.energy;
    // "C04" gives row 2 and column 4, so the enemy stands at x = 4, y = -2.
    const int row = wanted.cell[0] - 'A';
    const int column = std::stoi(std::string(wanted.cell.substr(1)));
    object.SetWorldPosition({static_cast<float>(column), static_cast<float>(-row), 0});
    // The scene owns the behaviours; this list only points at them and is valid as long as the
    // scene stays loaded.
    enemyBehaviours_.push_back(&enemy);
  }

  void AddTile(SceneObject& firewalls, std::string_view cell, bool active) {
    SceneObject& tile = firewalls.CreateChild("Firewall" + std::string(cell));
    tile.AddComponent<AnimationPlayer>().SetAnimationSet(&firewallSet_);
    // Glow takes child index 0, which makes the flames 1 and the embers 2. Tests read the emitters
    // by these indices, so the order must stay. Both rates start at 0, so any other value comes
    // from the enemy.
    tile.CreateChild("Glow");
    tile.CreateChild("Flames").AddComponent<ParticleEmitter>().SetEmissionRate(0);
    tile.CreateChild("Embers").AddComponent<ParticleEmitter>().SetEmissionRate(0);
    tile.AddComponent<Firewalls>().fireWallPosition = Cell(cell);
    tile.SetActive(active);
  }

  std::vector<EnemyStatic*> enemyBehaviours_;
};

}  // namespace skarnwell::enemy_test
