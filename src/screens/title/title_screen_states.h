/*
 * Lists what the title scene can have in front, from the start screens to each options sub-menu,
 * and turns a state into its name.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/enum_names.h"

namespace skarnwell {

// What the title scene shows; never stored.
enum class TitleScreenStates : int32_t {
  onTitleScreenStartScreen,
  onTitleScreen,
  onOptionsScreen,
  onOptionsSubSound,
  onOptionsSubLanguage,
  onOptionsSubReset,
  onOptionsSubCredits,
};

// Kept in the enum's order; a new state needs its name at the same place here.
inline constexpr std::array<std::string_view, 7> kTitleScreenStateNames{
    "onTitleScreenStartScreen", "onTitleScreen",     "onOptionsScreen",    "onOptionsSubSound",
    "onOptionsSubLanguage",     "onOptionsSubReset", "onOptionsSubCredits"};

constexpr std::string_view Name(TitleScreenStates state) {
  return platform::EnumName(kTitleScreenStateNames, state);
}

}  // namespace skarnwell
