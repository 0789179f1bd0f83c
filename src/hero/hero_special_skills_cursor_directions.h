#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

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
  const auto index = static_cast<std::size_t>(direction);
  return index < kHeroSpecialSkillsCursorDirectionsNames.size()
             ? kHeroSpecialSkillsCursorDirectionsNames[index]
             : std::string_view{};
}

template <>
constexpr std::optional<HeroSpecialSkillsCursorDirections> Parse<HeroSpecialSkillsCursorDirections>(
    std::string_view name) {
  for (std::size_t i = 0; i < kHeroSpecialSkillsCursorDirectionsNames.size(); ++i) {
    if (kHeroSpecialSkillsCursorDirectionsNames[i] == name) {
      return static_cast<HeroSpecialSkillsCursorDirections>(i);
    }
  }
  return std::nullopt;
}

}  // namespace skarnwell
