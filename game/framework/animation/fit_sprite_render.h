// Scales a world sprite so that its relatively larger side fits a reference box; called
// whenever the icon's sprite changes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class FitSpriteRender : public engine::Component {
  public:
    engine::Vector2 size;

    void Fit();
};
