// Number rules of the game: rounding to decimals and large numbers written as v x 1000^u.
// The unit-scaled pairs keep v between 1000 and 1000000 whenever a unit is left to move.
#pragma once

#include <cstdint>

namespace Helper {

// value rounded to prefix decimals (0 to 15), an exact half going to the even digit.
float MathRound(float value, int32_t prefix);

// Moves the pair (v, u) back into its normal range without changing what it stands for.
void FixValue(double& v, int32_t& u);
void AddValue(double& v, int32_t& u, double value, int32_t unit);
// A subtrahend more than five units below the pair is too small to matter and is ignored.
void MinusValue(double& v, int32_t& u, double value, int32_t unit);
bool IsValueSmallerThanInput(double v, int32_t u, double value, int32_t unit);

// value grows by its own share percent_times_value, times times over (not compounded).
void GetValueTimesUpgrade(float& value, float percent_times_value, int32_t times);
void GetValueTimesUpgrade(double& v, int32_t& u, float percent_times_value, int32_t times);

}  // namespace Helper
