#pragma once

#include <string_view>

#include "rules/enemy_types.h"

namespace skarnwell {

// What struck the hero down, for the words of the defeat cover.
enum class DefeatCauses { unknown, spear, fire, shot, walker, shield };

// The cover's first line for a cause, a key of "Strings_UIGameScene".
constexpr std::string_view DefeatCauseKey(DefeatCauses cause) {
  switch (cause) {
    case DefeatCauses::spear:
      return "UIGAMESCENE_DEFEATED_SPEAR";
    case DefeatCauses::fire:
      return "UIGAMESCENE_DEFEATED_FIRE";
    case DefeatCauses::shot:
      return "UIGAMESCENE_DEFEATED_SHOT";
    case DefeatCauses::walker:
      return "UIGAMESCENE_DEFEATED_WALKER";
    case DefeatCauses::shield:
      return "UIGAMESCENE_DEFEATED_SHIELD";
    case DefeatCauses::unknown:
      break;
  }
  return "UIGAMESCENE_DEFEATED_HERO";
}

// An enemy of `kind` that strikes or stops the hero: defenders by their shield, shooters by a
// shot, the other walkers by walking into it, the other sentinels by their spear.
constexpr DefeatCauses DefeatCauseOf(EnemyTypes kind) {
  const EnemyTypeTraits& traits = TraitsOf(kind);
  if (traits.enemyDefense) return DefeatCauses::shield;
  if (traits.enemyProyectile) return DefeatCauses::shot;
  if (!traits.enemyIsStatic) return DefeatCauses::walker;
  return DefeatCauses::spear;
}

}  // namespace skarnwell
