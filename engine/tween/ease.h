// Easing curves: how a tween's progress (0 at its start, 1 at its end) maps to how far its
// value has moved. Back curves overshoot, so values outside 0..1 are expected.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,  // the default of every tween
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    // A flash takes an overshoot (flash count) and a period; with neither given, as here, it is
    // a plain ramp, and that is all the game asks of it.
    Flash,
};

// `t` is clamped to 0..1, so a curve is exact at both ends whatever the caller's rounding.
float EvaluateEase(Ease ease, float t);

}  // namespace engine
