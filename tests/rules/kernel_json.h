#pragma once

// The kernel's state in the shape of sim's JSON lines, so the two can be compared key by key.

#include <string>

#include <nlohmann/json.hpp>

#include "rules/rules_level.h"
#include "rules/state.h"

namespace rules_test {

inline std::string StateName(skarnwell::rules::Outcome outcome) {
  using skarnwell::rules::Outcome;
  switch (outcome) {
    case Outcome::playing:
      return "OnHoldState";
    case Outcome::won:
      return "OnGoalState";
    case Outcome::defeatedByMove:
      return "OnGameOverStateAlt";
    case Outcome::defeatedEarly:
      return "OnGameOverStateAlt2";
    case Outcome::defeatedLate:
      break;
  }
  return "OnGameOverState";
}

inline nlohmann::json CellJson(skarnwell::rules::Cell cell) {
  if (cell == skarnwell::rules::kNoCell) return nullptr;
  return std::string(skarnwell::CellName(static_cast<skarnwell::MovePositionsList>(cell + 1)));
}

// The keys of a sim line that the kernel models.
inline nlohmann::json KernelJson(const skarnwell::rules::Level& level,
                                 const skarnwell::rules::State& state) {
  using namespace skarnwell;
  nlohmann::json json;
  json["state"] = StateName(state.outcome);
  json["turn"] = state.turn;
  json["hero"] = {{"cell", CellJson(state.hero.cell)},
                  {"facing", std::string(Name(rules::ToHeroFacing(state.hero.facing)))},
                  {"energy", state.hero.energy},
                  {"alive", state.hero.alive},
                  {"skill", std::string(Name(state.hero.skill))}};
  json["enemies"] = nlohmann::json::array();
  for (int i = 0; i < state.enemyCount; ++i) {
    const rules::EnemyState& enemy = state.enemies[i];
    json["enemies"].push_back({{"kind", std::string(Name(level.enemies[i].type))},
                               {"cell", CellJson(enemy.cell)},
                               {"facing", std::string(Name(rules::ToEnemyFacing(enemy.facing)))},
                               {"alive", enemy.alive},
                               {"stun", enemy.stun}});
  }
  json["defeated"] = state.defeated;
  json["goalOpen"] = state.goalOpen;
  json["chest"] = state.chest;
  json["sources"] = nlohmann::json::array();
  for (int i = 0; i < level.sourceCount; ++i) json["sources"].push_back(state.SourceCollected(i));
  json["spark"] = CellJson(state.hero.spark);
  return json;
}

// The same keys of a sim line (enemy names left out: the kernel knows enemies by their place).
inline nlohmann::json GameJson(const nlohmann::json& line) {
  nlohmann::json json;
  for (const char* key :
       {"state", "turn", "hero", "enemies", "defeated", "goalOpen", "chest", "sources", "spark"}) {
    json[key] = line.at(key);
  }
  for (auto& enemy : json["enemies"]) enemy.erase("name");
  return json;
}

}  // namespace rules_test
