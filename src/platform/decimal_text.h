#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The whole of `word` as a decimal number ("-1.5", "2", ".25", "1e-3"), as std::from_chars reads
// it; nothing when any of it is not part of the number or the number is out of float's range.
// The browser's C++ library has no floating-point from_chars, so it is read another way there.
std::optional<float> ParseDecimal(std::string_view word);

}  // namespace platform
