// A UI image: a sprite (or a plain quad of colour without one) filling its RectTransform,
// optionally cut by a fill amount. Data only: the backend draws it.
#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine {

class Image : public Component {
  public:
    enum class FillMethod { None, Horizontal, Radial360 };
    // Horizontal fills from Left or Right; Radial360 sweeps from the edge named.
    enum class FillOrigin { Left, Right, Bottom, Top };

    std::shared_ptr<Sprite> sprite;
    Color color;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool raycastTarget = true;
    bool enabled = true;
    // Set by a Button to show its state; kept apart from color so fades and tints don't fight.
    Color stateTint;

    // What the backend draws with: colour × state tint, alpha also × the canvas-group alpha.
    Color DrawColor(float group_alpha) const {
        return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
                color.a * stateTint.a * group_alpha};
    }
};

}  // namespace engine
