// Chance rolls of the game, all drawn from the one engine random source.
// Floats are drawn from [0, 1] with both ends possible; integer ranges here include both ends.
#pragma once

#include <cstdint>

namespace Helper {

// True with probability max_value: 0 never matches, 1 fails only on a roll of exactly 1.
bool IsMatchRandom(float max_value);
// True when the roll lies strictly between the two bounds.
bool IsMatchRandom(float min_value, float max_value);

// One of the two, each with probability one half.
int32_t RandomTwoValue(int32_t value_a, int32_t value_b);
float RandomTwoValue(float value_a, float value_b);

// A uniform integer from value_a to value_b, both included; value_a when the range is empty.
int32_t RandomFromValueToValue(int32_t value_a, int32_t value_b);

}  // namespace Helper
