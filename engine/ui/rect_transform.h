// The rectangle of a UI element: anchors into its parent's rect, a pivot and a size.
//
// Position lives in the Transform: the object's position is its pivot, so tweens, layout and a
// coin flying to an icon all see the element where it is drawn. The anchors decide two things:
//   size            per axis, (anchorMax - anchorMin) × the parent rect's size + sizeDelta; with
//                   both anchors at one point (the default) that is just sizeDelta. An element
//                   whose parent has no RectTransform sizes as if the parent were a point.
//   anchor point    Lerp(anchorMin, anchorMax, pivot) inside the parent rect; anchoredPosition is
//                   the pivot's offset from it, read from and written to localPosition.
// Sizes are in the parent's local units; the transform's scale applies on top (WorldRect).
// Changing a parent's size does not move its children: position only changes when written.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/rect.h"

namespace engine {

class RectTransform : public Component {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};  // 0..1 across the rect, from its lower-left corner
    Vector2 sizeDelta{1, 1};

    // Never negative: a rect shrunk past nothing is empty.
    Vector2 size() const;
    // In local units around the pivot: the pivot is the origin.
    Rect rect() const;
    // In world units, scale included.
    Rect WorldRect() const;

    Vector2 anchoredPosition() const;
    void set_anchoredPosition(Vector2 value);
    // Moves the anchors and keeps anchoredPosition, so the element follows its new anchors.
    void SetAnchors(Vector2 min, Vector2 max);

  private:
    const RectTransform* ParentRect() const;
    Vector2 AnchorPoint() const;  // in the parent's local space
};

}  // namespace engine
