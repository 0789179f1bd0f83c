/*
 * Turns enemy kinds into names and back through one traits table, where a row's index is the enum
 * value.
 */
#include "rules/enemy_types.h"

namespace skarnwell {

std::string_view Name(EnemyTypes type) {
  return IsEnemyType(type) ? TraitsOf(type).name : std::string_view{};
}

template <>
std::optional<EnemyTypes> Parse<EnemyTypes>(std::string_view name) {
  for (int i = 0; i < kEnemyTypesCount; ++i) {
    if (kEnemyTypesTraits[i].name == name) return static_cast<EnemyTypes>(i);
  }
  return std::nullopt;
}

}  // namespace skarnwell
