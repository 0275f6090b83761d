#include "app/web_page.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/button_tap.h"
#include "app/dump.h"
#include "engine/core/scene.h"

namespace {

const engine::SdlApp* attached = nullptr;

}  // namespace

// The centre of the named button in page pixels, packed as x * 65536 + y, when a tap there
// reaches it; -1 while it is missing or covered.
extern "C" EMSCRIPTEN_KEEPALIVE int brindlemoor_locate(const char* name) {
    engine::GameObject* target = engine::Find(name);
    if (!attached || !target) return -1;
    const std::optional<engine::Vector2> point = app::ButtonTapPoint(*attached, *target);
    if (!point) return -1;
    const engine::Vector2 at = *point;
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
