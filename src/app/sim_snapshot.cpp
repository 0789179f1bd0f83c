/*
 * Describes the running level as one JSON object and tells whether the game would take an order at
 * this moment. Both answers start by looking up the GameLogic component again, so no pointer is
 * held here from one call to the next. The snapshot reaches the hero, enemies and energy sources
 * through it, while the chest and the threat marks are found through the engine. Missing parts
 * become null or false, so a caller can ask in any scene.
 */
#include "app/sim_snapshot.h"

#include <string>

#include "board/energy_source.h"
#include "board/threat_marks_display.h"
#include "board/treasure_chest.h"
#include "enemies/enemy_base.h"
#include "hero/hero.h"
#include "input/user_input.h"
#include "platform/engine.h"
#include "rules/challenges.h"
#include "rules/enemy_facing_directions.h"
#include "rules/enemy_types.h"
#include "rules/hero_facing_directions.h"
#include "rules/hero_skill_list.h"
#include "rules/move_positions_list.h"
#include "turn/game_logic.h"
#include "turn/game_states.h"

namespace skarnwell {

namespace {

using Json = nlohmann::ordered_json;

// A cell object as level files write it ("C05"), or null.
Json CellOf(const platform::SceneObject* cell) {
  if (cell == nullptr) return nullptr;
  // A name that is no board cell is printed as it stands, so an object placed elsewhere still
  // shows in the output.
  const auto position = Parse<MovePositionsList>(cell->Name());
  if (!position || !IsCell(*position)) return cell->Name();
  return std::string(CellName(*position));
}

GameLogic* FindGameLogic(platform::Engine& engine) {
  return engine.FindComponent<GameLogic>("GameLogic");
}

Json HeroJson(const Hero& hero) {
  Json json;
  json["cell"] = CellOf(hero.heroPosition);
  json["facing"] = std::string(Name(hero.heroFacingDirection));
  json["energy"] = hero.heroSpecialSkillsEnergyPoints;
  json["alive"] = hero.heroIsAlive;
  json["skill"] = std::string(Name(hero.heroSpecialSkill));
  return json;
}

Json EnemiesJson(const GameLogic& gameLogic) {
  Json list = Json::array();
  for (const auto& entry : gameLogic.enemiesInLevel) {
    const EnemyBase* enemy = entry.enemyBase;
    // Entries without an EnemyBase are left out, so an index in this list need not match one in
    // enemiesInLevel.
    if (enemy == nullptr) continue;
    Json json;
    json["name"] = entry.enemyObject != nullptr ? entry.enemyObject->Name() : enemy->enemyName;
    json["kind"] = std::string(Name(enemy->enemyType));
    json["cell"] = CellOf(enemy->enemyPosition);
    json["facing"] = std::string(Name(enemy->enemyFacingDirection));
    json["alive"] = enemy->enemyIsAlive;
    json["stun"] = enemy->enemyIsStunnedStage;
    list.push_back(std::move(json));
  }
  return list;
}

Json SourcesJson(const GameLogic& gameLogic) {
  Json list = Json::array();
  for (const platform::SceneObject* object : gameLogic.energySourcesList) {
    const auto* source = platform::ComponentOf<EnergySource>(object);
    // A source without the component counts as not collected rather than being skipped: the n-th
    // flag belongs to the n-th entry of energySourcesList.
    list.push_back(source != nullptr && source->energySourceCollected);
  }
  return list;
}

bool ChestCollected(platform::Engine& engine) {
  const auto* chest = engine.FindComponent<TreasureChest>("TreasureChest");
  return chest != nullptr && chest->treasureChestIsCollected;
}

// The cells the board marks now, in cell order.
Json CellsOf(rules::CellSet cells) {
  Json list = Json::array();
  for (int index = 0; index < kBoardCells; ++index) {
    if (rules::Holds(cells, static_cast<rules::Cell>(index))) {
      // The enum numbers its cells one above the rules index, so index 0 is enum value 1;
      // SimCommandFor in the solve command applies the same shift.
      list.push_back(std::string(CellName(static_cast<MovePositionsList>(index + 1))));
    }
  }
  return list;
}

Json MarksJson(platform::Engine& engine) {
  const auto* marks = engine.FindComponent<ThreatMarksDisplay>(ThreatMarksDisplay::kObjectName);
  if (marks == nullptr) return nullptr;
  // Pairs that each begin with a string make nlohmann build an object here, not an array of
  // arrays.
  return {{"threats", CellsOf(marks->ShownThreats())}, {"deadly", CellsOf(marks->ShownDeadly())}};
}

}  // namespace

Json SnapshotGame(platform::Engine& engine) {
  Json json;
  json["scene"] = engine.Scenes().ActiveSceneName();
  GameLogic* gameLogic = FindGameLogic(engine);
  Hero* hero = gameLogic != nullptr ? gameLogic->hero : nullptr;
  // A GameLogic without a hero is treated like no level at all. The keys below must stay the same,
  // and in the same order, as those filled further down, since ordered_json prints them as
  // inserted.
  if (gameLogic == nullptr || hero == nullptr) {
    for (const char* key : {"state", "turn", "limit", "hero", "enemies", "defeated", "goal",
                            "goalOpen", "chest", "sources", "spark", "highlight", "marks"}) {
      json[key] = nullptr;
    }
    return json;
  }
  json["state"] = std::string(Name(gameLogic->gameState));
  // The tracked positions include the starting one: one entry is turn 0, three are turn 2. The
  // cast comes before the subtraction, so an empty list gives -1 instead of wrapping round.
  json["turn"] = static_cast<int>(hero->heroTrackedPositions.size()) - 1;
  json["limit"] = Challenges::ChallengeTurnsInLevelVerifier(gameLogic->levelNumber);
  json["hero"] = HeroJson(*hero);
  json["enemies"] = EnemiesJson(*gameLogic);
  json["defeated"] = gameLogic->enemiesDefeatedInLevel;
  json["goal"] = gameLogic->enemiesDefeatedGoal;
  json["goalOpen"] = gameLogic->goalPedestalActivated;
  json["chest"] = ChestCollected(engine);
  json["sources"] = SourcesJson(*gameLogic);
  json["spark"] = CellOf(hero->stunPositionActive);
  json["highlight"] = CellOf(gameLogic->highlightedPosition);
  json["marks"] = MarksJson(engine);
  return json;
}

bool GameAcceptsInput(platform::Engine& engine) {
  if (!UserInput::IsEnabled()) return false;
  GameLogic* gameLogic = FindGameLogic(engine);
  if (gameLogic == nullptr) return true;
  // A state not listed here counts as busy, so a new state that waits for the player has to be
  // added.
  switch (gameLogic->gameState) {
    case GameStates::OnHoldState:
    case GameStates::OnHoldSpecialSkillUIState:
    case GameStates::OnHoldSpecialSkillsState:
    case GameStates::OnPauseState:
    case GameStates::OnGoalState:
    case GameStates::OnTutorialState:
    case GameStates::OnInterstitialState:
      return true;
    case GameStates::OnGameOverState:
    case GameStates::OnGameOverStateAlt:
    case GameStates::OnGameOverStateAlt2:
      return gameLogic->undoEnabledVerifier;
    default:
      return false;
  }
}

}  // namespace skarnwell
