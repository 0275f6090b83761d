// Safe-area fitting of the overlay.
#include "game/ui/main_screen/ui_helper.h"

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "game/kit/screen_layout.h"
#include "game/kit/view_fit.h"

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
    // The zone's parent covers the whole view, so its pixel rectangle is the screen's.
    const float half_view = ScreenLayout::kHalfHeight + ViewGrowth();
    if (engine::Transform* parent = transform_for_zone_safe->transform().parent())
        if (auto* rect = parent->gameObject().GetComponent<engine::RectTransform>())
            rect->sizeDelta.y = 2 * half_view;
    const float width = static_cast<float>(fitted_width_);
    const float height = static_cast<float>(fitted_height_);
    const engine::Rect safe = fitted_safe_area_;
    const engine::Vector2 min{safe.x / width, safe.y / height};
    const engine::Vector2 max{(safe.x + safe.width) / width, (safe.y + safe.height) / height};
    transform_for_zone_safe->SetAnchors(min, max);
    // The zone's centre is the safe area's; its edges lie half the area's height away from it.
    const float half_area = (max.y - min.y) * half_view;
    if (top_bar) top_bar->transform().localPosition.y = half_area - top_bar->size().y / 2;
    if (bottom_bar) bottom_bar->transform().localPosition.y = bottom_bar->size().y / 2 - half_area;
}
