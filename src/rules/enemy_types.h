#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace skarnwell {

// The kind of an enemy. The _LR/_UD and _Down/_Up endings are names only: the starting facing and a
// moving shooter's direction are separate level values.
enum class EnemyTypes : int32_t {
  enemyMoving_LR = 0,
  enemyMoving_UD = 1,
  enemyMovingJumping_LR = 2,
  enemyMovingJumping_UD = 3,
  enemyMovingProyectile_Down = 4,
  enemyMovingProyectile_LR = 5,
  enemyMovingProyectile_Up = 6,
  enemyStatic = 7,
  enemyStatic_FireWall = 8,
  enemyStatic_Proyectile = 9,
  enemyStaticRotates = 10,
  enemyStaticRotates_Proyectile = 11,
  enemyStaticDefense = 12,
  enemyStaticDefense_LR = 13,
  enemyStaticDefense_UD = 14,
  enemyStaticDual_LR = 15,
  enemyStaticDual_UD = 16,
};

inline constexpr int kEnemyTypesCount = 17;

// What a kind sets up: its name, the prefix of its animation states (`enemyName`) and its flags.
// Flags not set are false. Moving kinds are exactly those without enemyIsStatic.
struct EnemyTypeTraits {
  std::string_view name;
  std::string_view enemyName;
  bool enemyIsStatic = false;
  bool enemyJumps = false;
  bool enemyProyectile = false;
  bool enemyDefense = false;
  bool enemyCanStation = false;
  bool enemyRotates = false;
  bool enemyFireWall = false;
  bool enemy180 = false;
  bool enemyDual = false;
};

namespace enemy_type_traits {
// Short builders keep the table below one readable line per kind.
constexpr EnemyTypeTraits Moving(std::string_view name, std::string_view enemyName, bool jumps,
                                 bool proyectile) {
  EnemyTypeTraits traits{name, enemyName};
  traits.enemyJumps = jumps;
  traits.enemyProyectile = proyectile;
  traits.enemyCanStation = true;
  return traits;
}

struct StaticFlags {
  bool proyectile = false, defense = false, canStation = false, rotates = false, fireWall = false,
       turns180 = false, dual = false;
};

constexpr EnemyTypeTraits Static(std::string_view name, std::string_view enemyName,
                                 StaticFlags flags) {
  EnemyTypeTraits traits{name, enemyName};
  traits.enemyIsStatic = true;
  traits.enemyProyectile = flags.proyectile;
  traits.enemyDefense = flags.defense;
  traits.enemyCanStation = flags.canStation;
  traits.enemyRotates = flags.rotates;
  traits.enemyFireWall = flags.fireWall;
  traits.enemy180 = flags.turns180;
  traits.enemyDual = flags.dual;
  return traits;
}
}  // namespace enemy_type_traits

// Indexed by the EnemyTypes value.
inline constexpr std::array<EnemyTypeTraits, kEnemyTypesCount> kEnemyTypesTraits = [] {
  using enemy_type_traits::Moving;
  using enemy_type_traits::Static;
  return std::array<EnemyTypeTraits, kEnemyTypesCount>{
      Moving("enemyMoving_LR", "EnemyMoving", false, false),
      Moving("enemyMoving_UD", "EnemyMoving", false, false),
      Moving("enemyMovingJumping_LR", "EnemyMovingJumping", true, false),
      Moving("enemyMovingJumping_UD", "EnemyMovingJumping", true, false),
      Moving("enemyMovingProyectile_Down", "EnemyMovingProyectile", false, true),
      Moving("enemyMovingProyectile_LR", "EnemyMovingProyectile", false, true),
      Moving("enemyMovingProyectile_Up", "EnemyMovingProyectile", false, true),
      Static("enemyStatic", "EnemyStatic", {}),
      Static("enemyStatic_FireWall", "EnemyStatic_Firewall", {.fireWall = true}),
      Static("enemyStatic_Proyectile", "EnemyStatic_Proyectile", {.proyectile = true}),
      // The rotating kinds have no enemyName: their states begin with "_".
      Static("enemyStaticRotates", "", {.canStation = true, .rotates = true}),
      Static("enemyStaticRotates_Proyectile", "",
             {.proyectile = true, .canStation = true, .rotates = true}),
      Static("enemyStaticDefense", "EnemyStaticDefense", {.defense = true}),
      Static("enemyStaticDefense_LR", "EnemyStaticDefense180",
             {.defense = true, .canStation = true, .turns180 = true}),
      Static("enemyStaticDefense_UD", "EnemyStaticDefense180",
             {.defense = true, .canStation = true, .turns180 = true}),
      Static("enemyStaticDual_LR", "EnemyStaticDual", {.dual = true}),
      Static("enemyStaticDual_UD", "EnemyStaticDual", {.dual = true}),
  };
}();

constexpr bool IsEnemyType(EnemyTypes type) {
  const auto value = static_cast<int32_t>(type);
  return value >= 0 && value < kEnemyTypesCount;
}

// `type` must be one of the seventeen kinds (IsEnemyType).
constexpr const EnemyTypeTraits& TraitsOf(EnemyTypes type) {
  return kEnemyTypesTraits[static_cast<std::size_t>(type)];
}

constexpr bool IsMoving(EnemyTypes type) {
  return !TraitsOf(type).enemyIsStatic;
}
constexpr bool IsStatic(EnemyTypes type) {
  return TraitsOf(type).enemyIsStatic;
}
constexpr bool IsShooter(EnemyTypes type) {
  return TraitsOf(type).enemyProyectile;
}
// Shoots in a fixed direction of its own; static shooters shoot where they face.
constexpr bool IsMovingShooter(EnemyTypes type) {
  return IsMoving(type) && IsShooter(type);
}
constexpr bool IsFirewall(EnemyTypes type) {
  return TraitsOf(type).enemyFireWall;
}

// Every enumeration of the game reads back from its name with Parse<E>.
template <typename E>
std::optional<E> Parse(std::string_view name);

// Empty for values outside the enumeration.
std::string_view Name(EnemyTypes type);

template <>
std::optional<EnemyTypes> Parse<EnemyTypes>(std::string_view name);

}  // namespace skarnwell
