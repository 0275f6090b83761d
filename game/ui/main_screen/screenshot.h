// A developer's tool: Space or a tap on its object saves a capture of the screen.
#pragma once

#include <string>

#include "engine/core/component.h"

class Screenshot : public engine::Behaviour {
  public:
    void Update() override;
    void OnMouseDown() override;

    // "Screenshots/Screen<1..999>.png" under the data folder.
    static std::string NextName();
    static void Capture();
};
