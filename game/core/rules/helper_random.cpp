// Chance rolls of the game, all drawn from the one engine random source.
#include "game/core/rules/helper_random.h"

#include <limits>

#include "engine/core/random.h"

namespace Helper {

bool IsMatchRandom(float max_value) {
    return engine::Random::value() < max_value;
}

bool IsMatchRandom(float min_value, float max_value) {
    const float r = engine::Random::value();
    return min_value < r && r < max_value;
}

int32_t RandomTwoValue(int32_t value_a, int32_t value_b) {
    return engine::Random::Range(0, 2) == 1 ? value_a : value_b;
}

float RandomTwoValue(float value_a, float value_b) {
    return engine::Random::Range(0, 2) == 1 ? value_a : value_b;
}

int32_t RandomFromValueToValue(int32_t value_a, int32_t value_b) {
    // The excluded upper end must stay representable; the top value itself is then never drawn
    // unless it is also the bottom, which no game range comes near.
    if (value_b == std::numeric_limits<int32_t>::max()) --value_b;
    return engine::Random::Range(value_a, value_b + 1);
}

}  // namespace Helper
