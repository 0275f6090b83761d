// Easing curves.
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {
// Clamps progress and maps it through the formula of the chosen curve, with no state kept between
// calls.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
}  // namespace

float EvaluateEase(Ease ease, float t) {
    if (!(t > 0)) t = 0;  // NaN too
    if (t > 1) t = 1;
    switch (ease) {
        case Ease::Linear:
        case Ease::Flash:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // The two halves meet at t = 0.5, where both give 0.5.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InSine:
            // kHalfPi is rounded, so its cosine is not exactly 0; t = 1 is answered directly.
            return t >= 1 ? 1 : 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return t >= 1 ? 1 : std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return t >= 1 ? 1 : (1 - std::cos(t * 2 * kHalfPi)) / 2;
        case Ease::InBack:
            return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case Ease::OutBack: {
            // InBack mirrored: at t = 0.5 u is -0.5 and the result about 1.088, past the end.
            const float u = t - 1;
            return 1 + u * u * ((kBackOvershoot + 1) * u + kBackOvershoot);
        }
    }
    return t;
}

}  // namespace engine
