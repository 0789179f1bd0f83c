#pragma once

namespace skarnwell {

// sin(2 pi x) from a table with linear interpolation: the synthesiser needs millions of sines
// per track, and the table's error (under 1e-5) is far below what 16-bit samples can hold.
float SineOfCycles(double cycles);

}  // namespace skarnwell
