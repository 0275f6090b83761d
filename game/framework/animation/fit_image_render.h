// Sizes an interface image's rectangle to a reference box scaled by how much its sprite
// exceeds (or falls short of) that box; called whenever the image's sprite changes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class FitImageRender : public engine::Component {
  public:
    engine::Vector2 size;

    void Fit();
};
