// Screenshots: the current frame as a PNG, from the running backend or a one-off software render.
#include "engine/backend/screenshot.h"

#include "engine/backend/backend.h"
#include "engine/backend/render/software_canvas.h"

namespace engine {

bool Screenshot::Capture(const std::filesystem::path& path) {
    if (Backend* backend = Backend::Current()) return backend->CaptureFrame(path);
    SoftwareCanvas canvas(kDefaultWidth, kDefaultHeight);
    canvas.Render();
    return canvas.SavePng(path);
}

}  // namespace engine
