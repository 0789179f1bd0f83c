#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/enum_names.h"

namespace skarnwell {

// The hero's four special skills, learned in levels 5, 15, 30 and 40.
enum class HeroSpecialSkillsList : int32_t {
  none = 0,
  stationary = 1,
  flashMove = 2,
  stunSpark = 3,
  lightningStrike = 4,
};

inline constexpr std::array<std::string_view, 5> kHeroSpecialSkillsListNames{
    "none", "stationary", "flashMove", "stunSpark", "lightningStrike"};

// Every enumeration of the game reads back from its name with Parse<E>.
template <typename E>
std::optional<E> Parse(std::string_view name);

// "flashMove"; the log line of a used skill prints this. Empty for values outside the enumeration.
constexpr std::string_view Name(HeroSpecialSkillsList skill) {
  return platform::EnumName(kHeroSpecialSkillsListNames, skill);
}

template <>
constexpr std::optional<HeroSpecialSkillsList> Parse<HeroSpecialSkillsList>(std::string_view name) {
  return platform::EnumFromName<HeroSpecialSkillsList>(kHeroSpecialSkillsListNames, name);
}

}  // namespace skarnwell
