// The orthographic camera's screen mapping and the main-camera lookup.
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"

namespace engine {

// main() walks raw pointers, so the constructor and destructor must keep the list in step with the
// cameras that exist. One already marked destroyed stays listed until its destructor runs, which
// is why main() tests for it.
Camera::Camera() {
    cameras_.push_back(this);
}

Camera::~Camera() {
    std::erase(cameras_, this);
}

float Camera::aspect() {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Camera* Camera::main() {
    Camera* first_active = nullptr;
    for (Camera* camera : cameras_) {
        if (camera->IsDestroyed() || !camera->gameObject().activeInHierarchy()) continue;
        // A tagged camera ends the search at once; an untagged one is only remembered, since a
        // tagged one may follow.
        if (camera->CompareTag("MainCamera")) return camera;
        if (!first_active) first_active = camera;
    }
    return first_active;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 center = transform().position();
    const float half_height = orthographicSize;
    const float half_width = orthographicSize * aspect();
    // u and v run from -0.5 to 0.5 across the screen. At 540 x 960 with orthographicSize 8,
    // half_width is 4.5, so screen.x 540 gives u 0.5 and lands 4.5 units right of the centre.
    const float u = screen.x / static_cast<float>(Screen::width()) - 0.5f;
    const float v = screen.y / static_cast<float>(Screen::height()) - 0.5f;
    return {center.x + u * 2 * half_width, center.y + v * 2 * half_height, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 center = transform().position();
    const float half_height = orthographicSize;
    const float half_width = orthographicSize * aspect();
    // A zero size shows nothing; put everything at the screen's centre rather than divide by 0.
    const float u = half_width == 0 ? 0 : (world.x - center.x) / (2 * half_width);
    const float v = half_height == 0 ? 0 : (world.y - center.y) / (2 * half_height);
    return {(u + 0.5f) * static_cast<float>(Screen::width()),
            (v + 0.5f) * static_cast<float>(Screen::height()), world.z};
}

}  // namespace engine
