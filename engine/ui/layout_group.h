// Rows and columns: a layout group places its active children (those with a RectTransform) one
// after another, left to right or top to bottom, every frame after the Updates.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/text_anchor.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Behaviour {
  public:
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Grows or shrinks the group's own rect along its axis to hold its children exactly (the
    // content of a scroll area); the pivot stays put.
    bool resizeToFitChildren = false;

    // Places the children now; the group does this by itself in LateUpdate.
    void ApplyLayout();
    void LateUpdate() override { ApplyLayout(); }

  protected:
    explicit LayoutGroup(bool horizontal) : horizontal_(horizontal) {}

  private:
    bool horizontal_;
};

class HorizontalLayoutGroup : public LayoutGroup {
  public:
    HorizontalLayoutGroup() : LayoutGroup(true) {}
};

class VerticalLayoutGroup : public LayoutGroup {
  public:
    VerticalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace engine
