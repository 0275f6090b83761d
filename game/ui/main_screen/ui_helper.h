// Fits the overlay's safe-zone rectangle into the device's safe area, once, at creation.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

class UIHelper : public engine::Behaviour {
  public:
    engine::Ref<engine::RectTransform> transform_for_zone_safe;
    engine::Ref<engine::Canvas> canvas;

    void UpdateSafeZone();
    void Awake() override;
};
