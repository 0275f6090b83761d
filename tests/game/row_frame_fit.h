// Whether a list row's buttons stay inside the border of its frame ("row_frame", 84 x 18
// pixels, and "row_frame_tall", 84 x 27, each with a border of 3 at the top and 2 at the bottom
// and the sides, stretched to the frame's rect), at the frame's own size, whatever the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

// The names of the row's buttons that reach into or past its frame's border.
inline std::vector<std::string> ButtonsOutsideTheFrame(const engine::GameObject& row) {
    const engine::Transform* frame_at = row.transform().Find("Frame");
    if (!frame_at) return {"(no frame)"};
    const auto* frame = frame_at->gameObject().GetComponent<engine::RectTransform>();
    if (!frame) return {"(no frame)"};
    const auto* art = frame_at->gameObject().GetComponent<engine::Image>();
    if (!art || !art->sprite || !(art->sprite->rect.height > 0)) return {"(no frame art)"};
    const engine::Rect outer = frame->WorldRect();
    const float px_x = outer.width / 84, px_y = outer.height / art->sprite->rect.height;
    const engine::Rect inner{outer.x + 2 * px_x, outer.y + 2 * px_y, outer.width - 4 * px_x,
                             outer.height - 5 * px_y};
    constexpr float kSlack = 1e-4f;
    std::vector<engine::Button*> buttons;
    row.GetComponentsInChildren(buttons, true);
    std::vector<std::string> outside;
    for (const engine::Button* button : buttons) {
        const auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
        if (!rect) continue;
        const engine::Rect r = rect->WorldRect();
        if (r.x < inner.x - kSlack || r.y < inner.y - kSlack || r.xMax() > inner.xMax() + kSlack ||
            r.yMax() > inner.yMax() + kSlack)
            outside.push_back(button->gameObject().name);
    }
    return outside;
}
