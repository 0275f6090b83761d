#include "app/web_page.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include <cmath>
#include <string>

#include "app/dump.h"
#include "engine/backend/sdl/sdl_app.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"

namespace {

const engine::SdlApp* attached = nullptr;

bool Covers(const engine::GameObject& target, const engine::GameObject* hit) {
    for (; hit; hit = hit->parent())
        if (hit == &target) return true;
    return false;
}

}  // namespace

// The centre of the named button in page pixels, packed as x * 65536 + y, when a tap there
// reaches it; -1 while it is missing or covered.
extern "C" EMSCRIPTEN_KEEPALIVE int brindlemoor_locate(const char* name) {
    engine::GameObject* target = engine::Find(name);
    engine::Camera* camera = engine::Camera::main();
    if (!attached || !target || !camera || !target->GetComponent<engine::Button>()) return -1;
    auto* rect = target->GetComponent<engine::RectTransform>();
    if (!rect) return -1;
    const engine::Vector2 center = rect->WorldRect().center();
    if (!Covers(*target, engine::UIEventSystem::RaycastAt(center))) return -1;
    const engine::Vector3 screen = camera->WorldToScreenPoint({center.x, center.y, 0});
    const engine::Vector2 at = attached->ToWindow({screen.x, screen.y});
    if (at.x < 0 || at.y < 0 || at.x >= 65536 || at.y >= 32768) return -1;
    return static_cast<int>(std::lround(at.x)) * 65536 + static_cast<int>(std::lround(at.y));
}

// The headless run's dump of the running game, as JSON text (valid until the next call).
extern "C" EMSCRIPTEN_KEEPALIVE const char* brindlemoor_dump() {
    static std::string text;
    text = engine::json::WriteDocument(app::MakeDump());
    return text.c_str();
}
#endif

namespace app::web_page {

void Attach([[maybe_unused]] const engine::SdlApp* window) {
#ifdef __EMSCRIPTEN__
    attached = window;
#endif
}

}  // namespace app::web_page
