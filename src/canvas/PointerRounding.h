#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace cg {

// The canvas reports the pointer in floating point; the stroke position is kept in whole pixels,
// rounded to the nearest with halves to even (2.5 -> 2, 3.5 -> 4, -0.5 -> 0). A value no 32-bit
// integer holds saturates, and a NaN becomes 0, so no pointer value can lead to an undefined
// conversion. Independent of the floating-point rounding mode.
inline std::int32_t RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    if (value >= double(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    if (value <= double(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    const double lower = std::floor(value);
    const double fraction = value - lower;
    const bool up = fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0);
    return static_cast<std::int32_t>(up ? lower + 1.0 : lower);
}

}  // namespace cg
