// The root of a UI tree. Canvases draw above world sprites, in sortingOrder (higher on top);
// a canvas inside another canvas is part of the outer one.
#pragma once

#include "engine/core/component.h"

namespace engine {

class Canvas : public Behaviour {
  public:
    int sortingOrder = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
