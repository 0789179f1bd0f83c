#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "rules/enemy_facing_directions.h"
#include "rules/hero_facing_directions.h"

namespace skarnwell::rules {

// The kernel's one direction: steps, facings and the sides of a cell. Up is towards row A, right
// towards column 08.
enum class Direction : uint8_t { up = 0, down = 1, left = 2, right = 3 };

inline constexpr std::array<Direction, 4> kDirections{Direction::up, Direction::down,
                                                      Direction::left, Direction::right};

// "up", "down", "left", "right": the words sim's swipe command takes.
constexpr std::string_view Name(Direction direction) {
  constexpr std::array<std::string_view, 4> kNames{"up", "down", "left", "right"};
  return kNames[static_cast<std::size_t>(direction)];
}

constexpr Direction Opposite(Direction direction) {
  constexpr std::array<Direction, 4> kOpposite{Direction::down, Direction::up, Direction::right,
                                               Direction::left};
  return kOpposite[static_cast<std::size_t>(direction)];
}

// A quarter turn clockwise, as a rotating enemy turns: left, up, right, down.
constexpr Direction Clockwise(Direction direction) {
  constexpr std::array<Direction, 4> kClockwise{Direction::right, Direction::left, Direction::up,
                                                Direction::down};
  return kClockwise[static_cast<std::size_t>(direction)];
}

constexpr bool IsVertical(Direction direction) {
  return direction == Direction::up || direction == Direction::down;
}

// The game's facings in their own orders, to and from the kernel's.
Direction FromHeroFacing(HeroFacingDirections facing);
Direction FromEnemyFacing(EnemyFacingDirections facing);
HeroFacingDirections ToHeroFacing(Direction direction);
EnemyFacingDirections ToEnemyFacing(Direction direction);

}  // namespace skarnwell::rules
