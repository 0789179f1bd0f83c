#include "audio/synth/sine_table.h"

#include <array>
#include <cmath>
#include <numbers>

namespace skarnwell {

namespace {

constexpr int kTableSize = 1024;

// One extra entry, so interpolation at the last step needs no wrap.
const std::array<float, kTableSize + 1>& Table() {
  static const std::array<float, kTableSize + 1> table = [] {
    std::array<float, kTableSize + 1> values{};
    for (int i = 0; i <= kTableSize; ++i) {
      values[i] = static_cast<float>(std::sin(2 * std::numbers::pi * i / kTableSize));
    }
    return values;
  }();
  return table;
}

}  // namespace

float SineOfCycles(double cycles) {
  // Truncation is the floor for the positive times the synthesiser asks about, and much cheaper.
  const double whole =
      cycles >= 0 ? static_cast<double>(static_cast<long long>(cycles)) : std::floor(cycles);
  const double wrapped = cycles - whole;
  const double position = wrapped * kTableSize;
  const int index = static_cast<int>(position);
  const auto fraction = static_cast<float>(position - index);
  const auto& table = Table();
  return table[index] + (table[index + 1] - table[index]) * fraction;
}

}  // namespace skarnwell
