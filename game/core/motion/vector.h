// Named vectors shared by the game's animations and position searches.
// Vector3Null is the "no place found" answer: far outside any scene, compared for equality.
#pragma once

#include "engine/core/math.h"

struct Vector {
    static constexpr engine::Vector3 Vector3One{1, 1, 1};
    static constexpr engine::Vector3 Vector3Zero{0, 0, 0};
    static constexpr engine::Vector3 Vector3Null{10000, 10000, 10000};
    static constexpr engine::Vector3 Vector3PunchScale{0.1f, 0.1f, 0.1f};
    static constexpr engine::Vector3 Vector3Right{1, 0, 0};
    static constexpr engine::Vector3 Vector3Up{0, 1, 0};
    static constexpr engine::Vector3 Vector3Half{0.5f, 0.5f, 0.5f};
};
