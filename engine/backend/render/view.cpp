// The portrait viewport and the main camera's view in pixels.
#include "engine/backend/render/view.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace engine {

Viewport LetterboxViewport(int output_width, int output_height) {
    output_width = std::max(output_width, 1);
    output_height = std::max(output_height, 1);
    // Integer maths so the bars never flicker by a pixel between equal frames.
    if (output_width * 16 > output_height * 9) {
        const int width = std::max(1, output_height * 9 / 16);
        return {(output_width - width) / 2, 0, width, output_height};
    }
    if (output_width * 21 >= output_height * 9) return {0, 0, output_width, output_height};
    const int height = std::max(1, output_width * 21 / 9);
    return {0, (output_height - height) / 2, output_width, height};
}

WorldView WorldView::FromMainCamera(const Viewport& viewport) {
    WorldView view;
    view.width = static_cast<float>(viewport.width);
    view.height = static_cast<float>(viewport.height);
    float size = 8;
    if (const Camera* camera = Camera::main()) {
        view.center = camera->transform().position().xy();
        view.background = camera->backgroundColor;
        size = camera->orthographicSize;
    }
    view.pixels_per_unit = size > 0 ? view.height / (2 * size) : 0;
    return view;
}

}  // namespace engine
