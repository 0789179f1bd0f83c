#pragma once

#include <optional>
#include <string_view>

#include "platform/input_button.h"

namespace platform {

// Which key stands for which pad button, by the key's name as SDL spells it ("Up", "Return",
// "Keypad Enter", "W" ...), so every backend shares one table. Two keys per action where
// players expect either (arrows or WASD, Enter or Space ...).
std::optional<InputButton> ButtonForKeyName(std::string_view name);

}  // namespace platform
