#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/enum_names.h"

namespace skarnwell {

// Where the hero looks. The sprite is drawn facing right; only facingLeft flips it.
enum class HeroFacingDirections : int32_t {
  facingUp = 0,
  facingDown = 1,
  facingLeft = 2,
  facingRight = 3,
};

inline constexpr std::array<std::string_view, 4> kHeroFacingDirectionsNames{
    "facingUp", "facingDown", "facingLeft", "facingRight"};

// Every enumeration of the game reads back from its name with Parse<E>.
template <typename E>
std::optional<E> Parse(std::string_view name);

// Empty for values outside the enumeration.
constexpr std::string_view Name(HeroFacingDirections direction) {
  return platform::EnumName(kHeroFacingDirectionsNames, direction);
}

template <>
constexpr std::optional<HeroFacingDirections> Parse<HeroFacingDirections>(std::string_view name) {
  return platform::EnumFromName<HeroFacingDirections>(kHeroFacingDirectionsNames, name);
}

}  // namespace skarnwell
