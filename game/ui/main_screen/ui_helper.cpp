// Safe-area fitting of the overlay.
#include "game/ui/main_screen/ui_helper.h"

#include "engine/render/screen.h"

void UIHelper::Awake() {
    UpdateSafeZone();
}

void UIHelper::Update() {
    if (engine::Screen::width() != fitted_width_ || engine::Screen::height() != fitted_height_ ||
        engine::Screen::safeArea() != fitted_safe_area_)
        UpdateSafeZone();
}

void UIHelper::UpdateSafeZone() {
    if (!transform_for_zone_safe) return;
    fitted_width_ = engine::Screen::width();
    fitted_height_ = engine::Screen::height();
    fitted_safe_area_ = engine::Screen::safeArea();
    // The canvas covers the whole screen, so its pixel rectangle is the screen's.
    const float width = static_cast<float>(fitted_width_);
    const float height = static_cast<float>(fitted_height_);
    const engine::Rect safe = fitted_safe_area_;
    transform_for_zone_safe->SetAnchors(
        {safe.x / width, safe.y / height},
        {(safe.x + safe.width) / width, (safe.y + safe.height) / height});
}
