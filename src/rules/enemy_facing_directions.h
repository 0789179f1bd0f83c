#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/enum_names.h"

namespace skarnwell {

// Where an enemy looks. Up is towards row A, right towards column 08. Not the hero's order.
enum class EnemyFacingDirections : int32_t {
  facingLeft = 0,
  facingRight = 1,
  facingUp = 2,
  facingDown = 3,
};

inline constexpr std::array<std::string_view, 4> kEnemyFacingDirectionsNames{
    "facingLeft", "facingRight", "facingUp", "facingDown"};

// Every enumeration of the game reads back from its name with Parse<E>.
template <typename E>
std::optional<E> Parse(std::string_view name);

// Empty for values outside the enumeration.
constexpr std::string_view Name(EnemyFacingDirections direction) {
  return platform::EnumName(kEnemyFacingDirectionsNames, direction);
}

template <>
constexpr std::optional<EnemyFacingDirections> Parse<EnemyFacingDirections>(std::string_view name) {
  return platform::EnumFromName<EnemyFacingDirections>(kEnemyFacingDirectionsNames, name);
}

}  // namespace skarnwell
