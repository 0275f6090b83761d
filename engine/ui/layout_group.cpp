// Row and column layout of a group's children, in the group's local space.
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Lays out children in two passes over the same filtered set: the first adds up their sizes along
// the main axis, the second writes their positions. In between, the group may resize itself to
// fit. Positions are relative to the group's pivot, the origin of its rect().
template <class Visit>
void ForEachLaidOutChild(const GameObject& group, Visit visit) {
    for (const auto& child : group.children())
        if (child->activeSelf())
            if (auto* rect = child->GetComponent<RectTransform>()) visit(*rect);
}

}  // namespace

void LayoutGroup::ApplyLayout() {
    auto* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;

    float total = 0;
    int count = 0;
    ForEachLaidOutChild(gameObject(), [&](RectTransform& child) {
        const Vector2 s = child.size();
        total += horizontal_ ? s.x : s.y;
        ++count;
    });
    // Gaps lie only between children: three of size 10 with spacing 2 total 34.
    if (count > 1) total += spacing * static_cast<float>(count - 1);

    if (resizeToFitChildren) {
        const float wanted =
            total + (horizontal_ ? padding.left + padding.right : padding.top + padding.bottom);
        const Vector2 now = own->size();
        // The difference is added because sizeDelta is only part of the size when the anchors are
        // apart.
        if (horizontal_)
            own->sizeDelta.x += wanted - now.x;
        else
            own->sizeDelta.y += wanted - now.y;
    }

    // Read after the resize, so that the area has the new size.
    const Rect r = own->rect();
    const Rect area{r.x + padding.left, r.y + padding.bottom,
                    r.width - padding.left - padding.right,
                    r.height - padding.top - padding.bottom};
    // Fractions place the spare room: 0 is left or bottom, 1 is right or top.
    const float fx = HorizontalFraction(childAlignment), fy = VerticalFraction(childAlignment);

    // The cursor runs along the main axis: from the left edge of the row, or the top of the column.
    float cursor = horizontal_ ? area.x + (area.width - total) * fx
                               : area.yMax() - (area.height - total) * (1 - fy);
    ForEachLaidOutChild(gameObject(), [&](RectTransform& child) {
        const Vector2 s = child.size();
        Vector3& p = child.transform().localPosition;
        if (horizontal_) {
            // The position is the child's pivot: at cursor 0, width 10 and pivot 0.5 give 5, and
            // spacing 2 moves the cursor to 12.
            p.x = cursor + child.pivot.x * s.x;
            p.y = area.y + (area.height - s.y) * fy + child.pivot.y * s.y;
            cursor += s.x + spacing;
        } else {
            p.x = area.x + (area.width - s.x) * fx + child.pivot.x * s.x;
            p.y = cursor - (1 - child.pivot.y) * s.y;
            cursor -= s.y + spacing;
        }
    });
}

}  // namespace engine
