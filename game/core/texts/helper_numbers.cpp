// Number rules of the game: rounding to decimals and large numbers written as v x 1000^u.
#include "game/core/texts/helper_numbers.h"

#include <algorithm>
#include <cmath>

#include "game/core/rules/rounding.h"

namespace Helper {
namespace {

constexpr double kThousand = 1000.0;
constexpr double kMillion = 1000000.0;

// 0.001^(high - low), the gap taken wide so that no pair of units can overflow it.
double Thousandths(int64_t high, int64_t low) {
    return std::pow(0.001, static_cast<double>(high - low));
}

}  // namespace

float MathRound(float value, int32_t prefix) {
    const double scale = std::pow(10.0, std::clamp(prefix, 0, 15));
    return static_cast<float>(RoundHalfEven(static_cast<double>(value) * scale) / scale);
}

void FixValue(double& v, int32_t& u) {
    // An infinite v would never leave the second loop.
    if (!std::isfinite(v)) return;
    while (v < kThousand && u > 0) {
        u -= 1;
        v *= kThousand;
    }
    while (v > kMillion) {
        v /= kThousand;
        u += 1;
    }
}

void AddValue(double& v, int32_t& u, double value, int32_t unit) {
    if (unit < u) {
        v += Thousandths(u, unit) * value;
    } else {
        v = value + v * Thousandths(unit, u);
        u = unit;
    }
    FixValue(v, u);
}

void MinusValue(double& v, int32_t& u, double value, int32_t unit) {
    if (u < unit) {
        v = 0;
        u = 0;
    } else if (int64_t{u} - unit <= 5) {
        v -= Thousandths(u, unit) * value;
    }
    if (value < 0) {
        v = 0;
        u = 0;
    }
    FixValue(v, u);
}

bool IsValueSmallerThanInput(double v, int32_t u, double value, int32_t unit) {
    return u < unit || (u == unit && v < value);
}

void GetValueTimesUpgrade(float& value, float percent_times_value, int32_t times) {
    value += value * percent_times_value * static_cast<float>(times);
}

void GetValueTimesUpgrade(double& v, int32_t& u, float percent_times_value, int32_t times) {
    v += v * percent_times_value * times;
    FixValue(v, u);
}

}  // namespace Helper
