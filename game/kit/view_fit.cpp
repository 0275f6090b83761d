// The camera's size and the hanging pieces, read from the screen's size.
#include "game/kit/view_fit.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/screen_layout.h"

float ViewGrowth() {
    return ScreenLayout::ViewHalfHeight(engine::Screen::width(), engine::Screen::height()) -
           ScreenLayout::kHalfHeight;
}

void ViewFit::Awake() {
    Update();
}

void ViewFit::Update() {
    if (auto* camera = gameObject().GetComponent<engine::Camera>())
        camera->orthographicSize = ScreenLayout::kHalfHeight + ViewGrowth();
}

void HangFromViewEdge::Awake() {
    Update();
}

void HangFromViewEdge::Update() {
    const float growth = ViewGrowth();
    transform().localPosition.y = reference_y + (edge == Edge::Top ? growth : -growth);
}

void FillViewGrowth::Awake() {
    Update();
}

void FillViewGrowth::Update() {
    const float growth = ViewGrowth();
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) rect->sizeDelta.y = growth;
    // Not drawn at all when there is no strip: a rect of no height would still draw a line.
    if (auto* image = gameObject().GetComponent<engine::Image>()) image->enabled = growth > 0;
}
