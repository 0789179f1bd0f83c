#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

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
  const auto index = static_cast<std::size_t>(direction);
  return index < kHeroFacingDirectionsNames.size() ? kHeroFacingDirectionsNames[index]
                                                   : std::string_view{};
}

template <>
constexpr std::optional<HeroFacingDirections> Parse<HeroFacingDirections>(std::string_view name) {
  for (std::size_t i = 0; i < kHeroFacingDirectionsNames.size(); ++i) {
    if (kHeroFacingDirectionsNames[i] == name) return static_cast<HeroFacingDirections>(i);
  }
  return std::nullopt;
}

}  // namespace skarnwell
