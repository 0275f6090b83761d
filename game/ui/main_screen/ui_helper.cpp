// Safe-area fitting of the overlay.
#include "game/ui/main_screen/ui_helper.h"

#include "engine/render/screen.h"

void UIHelper::Awake() {
    UpdateSafeZone();
}

void UIHelper::UpdateSafeZone() {
    if (!transform_for_zone_safe) return;
    // The canvas covers the whole screen, so its pixel rectangle is the screen's.
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const engine::Rect safe = engine::Screen::safeArea();
    transform_for_zone_safe->SetAnchors(
        {safe.x / width, safe.y / height},
        {(safe.x + safe.width) / width, (safe.y + safe.height) / height});
}
