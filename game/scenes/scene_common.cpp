// Pieces every scene builder needs.

#include "game/scenes/scene_common.h"

#include "engine/render/camera.h"
#include "game/kit/screen_layout.h"
#include "game/kit/view_fit.h"

engine::GameObject& BuildCamera() {
    engine::GameObject& object = engine::CreateGameObject("Main Camera");
    object.tag = "MainCamera";
    // Ten units back on z, so that what lies at z 0 is in front of the camera.
    object.transform().localPosition = {0, 0, -10};
    auto& camera = object.AddComponent<engine::Camera>();
    // This is half the visible height: 8 shows 16 units from bottom to top.
    camera.orthographicSize = ScreenLayout::kHalfHeight;
    camera.backgroundColor = engine::Color::FromHex("#1d2330");
    object.AddComponent<ViewFit>();
    return object;
}
