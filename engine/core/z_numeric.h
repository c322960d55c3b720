// Number conversions every unit shares.
#pragma once

#include <cmath>
#include <limits>

namespace z_engine {

// Truncation toward zero that stays defined for values no int can hold: NaN gives 0, values
// beyond the range give its ends.
inline int TruncateToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace z_engine
