/*
 * Projects the centre of the button's world rect through the main camera and lets the window map
 * that screen point to its own coordinates.
 */
#include "app/button_tap.h"

#include "engine/backend/sdl/sdl_app.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"

namespace app {

std::optional<engine::Vector2> ButtonTapPoint(const engine::SdlApp& window,
                                              engine::GameObject& target) {
    engine::Camera* camera = engine::Camera::main();
    auto* rect = target.GetComponent<engine::RectTransform>();
    if (!camera || !rect || !target.GetComponent<engine::Button>()) return std::nullopt;
    const engine::Vector2 center = rect->WorldRect().center();
    // No point comes back while the tap would miss the button; the window test's probe simply asks
    // again on its next update.
    if (!engine::UIEventSystem::TapReaches(target)) return std::nullopt;
    const engine::Vector3 screen = camera->WorldToScreenPoint({center.x, center.y, 0});
    return window.ToWindow({screen.x, screen.y});
}

}  // namespace app
