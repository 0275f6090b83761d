// Fits the view to the screen's shape, every frame the shape may have changed: the camera spans
// the width, so a tall screen shows more height (ScreenLayout::ViewHalfHeight); pieces of the
// world that line the view's top or bottom edge move with it.
#pragma once

#include "engine/core/component.h"

class ViewFit : public engine::Behaviour {
  public:
    void Awake() override;
    void Update() override;
};

// Keeps a world piece at its 9:16 distance from the view's top or bottom edge.
class HangFromViewEdge : public engine::Behaviour {
  public:
    enum class Edge { Top, Bottom };
    Edge edge = Edge::Bottom;
    float reference_y = 0;  // local y on a 9:16 screen

    void Awake() override;
    void Update() override;
};

// A UI rect whose height is the view's growth (none on a 9:16 screen): it covers the strip a
// tall screen opens between a piece that keeps its 9:16 place and a bar that hangs lower. Its
// image shows only while there is such a strip.
class FillViewGrowth : public engine::Behaviour {
  public:
    void Awake() override;
    void Update() override;
};

// How far the view's top edge lies above its place on a 9:16 screen (the bottom edge as far
// below it), in world units.
float ViewGrowth();
