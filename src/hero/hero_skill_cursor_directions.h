#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/enum_names.h"

namespace skarnwell {

// A directional input to the skill cursor, and the side of a flash move target from the hero.
enum class HeroSpecialSkillsCursorDirections : int32_t {
  up = 0,
  down = 1,
  left = 2,
  right = 3,
};

inline constexpr std::array<std::string_view, 4> kHeroSpecialSkillsCursorDirectionsNames{
    "up", "down", "left", "right"};

// Every enumeration of the game reads back from its name with Parse<E>.
template <typename E>
std::optional<E> Parse(std::string_view name);

// Empty for values outside the enumeration.
constexpr std::string_view Name(HeroSpecialSkillsCursorDirections direction) {
  return platform::EnumName(kHeroSpecialSkillsCursorDirectionsNames, direction);
}

template <>
constexpr std::optional<HeroSpecialSkillsCursorDirections> Parse<HeroSpecialSkillsCursorDirections>(
    std::string_view name) {
  return platform::EnumFromName<HeroSpecialSkillsCursorDirections>(
      kHeroSpecialSkillsCursorDirectionsNames, name);
}

}  // namespace skarnwell
