// The orthographic camera: how many world units the screen shows and where, and the mapping
// between screen pixels (origin bottom-left) and world points.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Camera : public Component {
  public:
    Camera();
    ~Camera() override;

    // Half the view's height in world units.
    float orthographicSize = 8;
    Color backgroundColor{0, 0, 0, 1};

    // Screen width over height.
    static float aspect();

    // The first active camera tagged "MainCamera", else the first active camera, else null.
    static Camera* main();

    // z passes through unchanged both ways, so a point survives the round trip.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;

  private:
    static inline std::vector<Camera*> cameras_;  // every live camera, in creation order
};

}  // namespace engine
