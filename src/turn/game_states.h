#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/enum_names.h"

namespace skarnwell {

// The turn engine's state. Nearly every command of a level tests it first and does nothing in a
// state it does not accept.
enum class GameStates : int32_t {
  None = 0,                       // initial; also while the closing story leaves the level
  OnInterstitialState = 1,        // a story interstitial is on screen
  OnTutorialState = 2,            // a tutorial is on screen
  OnStartState = 3,               // the level is starting
  OnHoldState = 4,                // waiting for the player's order
  OnHoldSpecialSkillUIState = 5,  // the skill selection panel is open
  OnHoldSpecialSkillsState = 6,   // a skill is chosen and waits for its target
  OnHeroState = 7,                // the hero is moving
  OnHeroDefeatedEarlyState = 8,   // a projectile fired in the early enemy stage is flying
  OnHeroDefeatedState = 9,        // a projectile fired in the late enemy stage is flying
  OnEnemyEarlyState = 10,         // stun countdown and static dangers
  OnEnemyState = 11,              // enemies move and act
  OnActionState = 12,             // an attack or a skill's effect
  OnPauseState = 13,              // the pause menu is open
  OnUndoState = 14,               // an undo is running
  OnGameOverState = 15,           // defeated in the late enemy stage: full turn undo
  OnGameOverStateAlt = 16,        // defeated by the hero's own move
  OnGameOverStateAlt2 = 17,       // defeated in the early enemy stage
  OnGoalState = 18,               // won; the level-end menu is shown
};

inline constexpr std::array<std::string_view, 19> kGameStatesNames{
    "None",
    "OnInterstitialState",
    "OnTutorialState",
    "OnStartState",
    "OnHoldState",
    "OnHoldSpecialSkillUIState",
    "OnHoldSpecialSkillsState",
    "OnHeroState",
    "OnHeroDefeatedEarlyState",
    "OnHeroDefeatedState",
    "OnEnemyEarlyState",
    "OnEnemyState",
    "OnActionState",
    "OnPauseState",
    "OnUndoState",
    "OnGameOverState",
    "OnGameOverStateAlt",
    "OnGameOverStateAlt2",
    "OnGoalState",
};

// Every enumeration of the game reads back from its name with Parse<E>.
template <typename E>
std::optional<E> Parse(std::string_view name);

// "OnHoldState"; empty for values outside the enumeration.
constexpr std::string_view Name(GameStates state) {
  return platform::EnumName(kGameStatesNames, state);
}

template <>
constexpr std::optional<GameStates> Parse<GameStates>(std::string_view name) {
  return platform::EnumFromName<GameStates>(kGameStatesNames, name);
}

// The three states a defeat leaves the level in; pause remembers them and undo starts from them.
constexpr bool IsGameOverState(GameStates state) {
  return state == GameStates::OnGameOverState || state == GameStates::OnGameOverStateAlt ||
         state == GameStates::OnGameOverStateAlt2;
}

}  // namespace skarnwell
