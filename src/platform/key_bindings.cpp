/*
 * Answers which pad button a key name stands for by searching a small fixed table from top to
 * bottom.
 */
#include "platform/key_bindings.h"

#include <array>
#include <utility>

namespace platform {

namespace {

// Several keys may share a button, but each name appears once, since the search stops at the first
// match.
constexpr std::array<std::pair<std::string_view, InputButton>, 17> kKeys{{
    {"Up", InputButton::Up},
    {"W", InputButton::Up},
    {"Down", InputButton::Down},
    {"Left", InputButton::Left},
    {"A", InputButton::Left},
    {"Right", InputButton::Right},
    {"D", InputButton::Right},
    {"Return", InputButton::South},
    {"Keypad Enter", InputButton::South},
    {"Space", InputButton::South},
    {"Escape", InputButton::East},
    {"Backspace", InputButton::East},
    {"U", InputButton::West},
    {"Z", InputButton::West},
    {"S", InputButton::North},
    {"Tab", InputButton::Shoulder},
    {"P", InputButton::Start},
}};

}  // namespace

std::optional<InputButton> ButtonForKeyName(std::string_view name) {
  for (const auto& [key, button] : kKeys) {
    // The match is exact, including case: "Up" is found, "up" is not.
    if (key == name) return button;
  }
  return std::nullopt;
}

}  // namespace platform
