// The camera's size and the hanging pieces, read from the screen's size.
#include "game/kit/view_fit.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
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
