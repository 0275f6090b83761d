// UI element rectangles: sizes from anchors, and anchored positions kept in the Transform.
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

// Computes an element's size and place from its parent's rect on each request, with nothing
// cached. size() recurses up through the parents, rect() and AnchorPoint() build on it, and
// anchoredPosition converts between the anchor point and localPosition.
const RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::size() const {
    const RectTransform* parent = ParentRect();
    const Vector2 parent_size = parent ? parent->size() : Vector2{};
    const Vector2 span = anchorMax - anchorMin;
    return {std::max(0.0f, span.x * parent_size.x + sizeDelta.x),
            std::max(0.0f, span.y * parent_size.y + sizeDelta.y)};
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    // A 4 by 2 rect with its pivot at the centre gives x -2, y -1.
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect RectTransform::WorldRect() const {
    const Rect local = rect();
    const Vector3 a = transform().TransformPoint(Vector3{local.x, local.y});
    const Vector3 b = transform().TransformPoint(Vector3{local.xMax(), local.yMax()});
    // A negative scale flips the corners; the rect stays the same area.
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x, b.x) - x, std::max(a.y, b.y) - y};
}

Vector2 RectTransform::AnchorPoint() const {
    const RectTransform* parent = ParentRect();
    // Without a parent rect the anchor point is the origin, so anchoredPosition equals
    // localPosition.
    if (!parent) return {};
    const Rect area = parent->rect();
    // Anchors 0 and 1 with pivot 0.5 give the middle of the parent.
    const Vector2 at{Lerp(anchorMin.x, anchorMax.x, pivot.x),
                     Lerp(anchorMin.y, anchorMax.y, pivot.y)};
    return {area.x + at.x * area.width, area.y + at.y * area.height};
}

Vector2 RectTransform::anchoredPosition() const {
    return transform().localPosition.xy() - AnchorPoint();
}

void RectTransform::set_anchoredPosition(Vector2 value) {
    const Vector2 local = AnchorPoint() + value;
    // Only x and y are written; z keeps its value.
    transform().localPosition.x = local.x;
    transform().localPosition.y = local.y;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Must be read before the anchors change, because it is measured from them.
    const Vector2 kept = anchoredPosition();
    anchorMin = min;
    anchorMax = max;
    set_anchoredPosition(kept);
}

}  // namespace engine
