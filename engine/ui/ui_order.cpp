// The UI traversal: canvases in order, then each canvas's tree depth-first.
#include "engine/ui/ui_order.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_system.h"

namespace engine {
namespace {

// What a parent hands down the walk. Visit takes it by value, so what one subtree changes never
// reaches its siblings.
struct Inherited {
    const Canvas* canvas = nullptr;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip;
    const RectTransform* viewport = nullptr;  // a scroll area's, until the walk reaches it
};

// The larger left and bottom edges with the smaller right and top ones. Spans 0..4 and 3..9 give x
// = 3 and width 1; spans 0..2 and 5..6 would give -3, so the size is held at 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(0.0f, std::min(a.xMax(), b.xMax()) - x),
            std::max(0.0f, std::min(a.yMax(), b.yMax()) - y)};
}

void Visit(GameObject& object, Inherited state, std::vector<UIElement>& out) {
    if (!object.activeInHierarchy()) return;
    if (const auto* group = object.GetComponent<CanvasGroup>()) {
        // Groups multiply down the tree: 0.5 inside 0.5 leaves 0.25.
        state.alpha *= group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        state.interactable = state.interactable && group->interactable;
    }
    const auto* rect = object.GetComponent<RectTransform>();
    // Set before the test below, so an object that is its own viewport clips itself too.
    if (const auto* scroll = object.GetComponent<ScrollRect>()) state.viewport = scroll->ViewRect();
    // The null check matters: with no viewport pending, an object without a rect would otherwise
    // match.
    if (rect && rect == state.viewport) {
        const Rect view = rect->WorldRect();
        // A viewport inside another can only narrow the clip, not widen it.
        state.clip = state.clipped ? Intersect(state.clip, view) : view;
        state.clipped = true;
        state.viewport = nullptr;
    }
    // An object without a rect adds no element, yet its children are still visited.
    if (rect) {
        const auto* image = object.GetComponent<Image>();
        const auto* text = object.GetComponent<Text>();
        out.push_back({&object, state.canvas, rect, image && image->enabled ? image : nullptr,
                       text && text->enabled ? text : nullptr, state.alpha, state.blocksRaycasts,
                       state.interactable, state.clipped, state.clip});
    }
    for (const auto& child : object.children()) Visit(*child, state, out);
}

// The search starts at the parent, so the canvas cannot find itself.
bool IsNested(const Canvas& canvas) {
    const GameObject* parent = canvas.gameObject().parent();
    return parent && parent->GetComponentInParent<Canvas>();
}

}  // namespace

bool UIElement::IsRaycastTarget() const {
    return (image && image->raycastTarget) || (text && text->raycastTarget);
}

void CollectUIElements(std::vector<UIElement>& out) {
    out.clear();
    for (Canvas* canvas : UIEventSystem::CanvasesInDrawOrder()) {
        // The outer canvas's walk already reaches these objects; walking them again would list
        // them twice.
        if (IsNested(*canvas)) continue;
        Inherited state;
        state.canvas = canvas;
        Visit(canvas->gameObject(), state, out);
    }
}

}  // namespace engine
