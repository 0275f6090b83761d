// The game's two ways of turning a real number into a whole one.
#include "game/core/rules/rounding.h"

#include <cmath>
#include <limits>

double RoundHalfEven(double value) {
    // Past 2^52 every double is already whole; also keeps infinities and NaN as they are.
    if (!(std::fabs(value) < 4503599627370496.0)) return value;
    const double below = std::floor(value);
    const double fraction = value - below;  // exact in this range
    if (fraction > 0.5) return below + 1.0;
    if (fraction < 0.5) return below;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

int32_t CutToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
