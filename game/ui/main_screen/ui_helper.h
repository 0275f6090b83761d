// Fits the overlay's safe-zone rectangle into the device's safe area, and its bars to the
// zone's edges, at creation and again whenever the screen's size or safe area changes (a
// browser may set its insets late).
#pragma once

#include "engine/core/object.h"
#include "engine/core/rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

class UIHelper : public engine::Behaviour {
  public:
    engine::Ref<engine::RectTransform> transform_for_zone_safe;
    engine::Ref<engine::Canvas> canvas;
    // Screen-sized layers inside the zone whose buttons line its top and its bottom edge: each
    // hangs from its own edge of the safe area.
    engine::Ref<engine::RectTransform> top_bar;
    engine::Ref<engine::RectTransform> bottom_bar;

    void UpdateSafeZone();
    void Awake() override;
    void Update() override;

  private:
    int fitted_width_ = 0, fitted_height_ = 0;
    engine::Rect fitted_safe_area_;
};
