// The SDL library's platform with no backend running: screenshots are a one-off software render.
#include "engine/backend/sdl_platform.h"

#include <memory>

#include "engine/backend/render/software_canvas.h"
#include "engine/platform/screenshot.h"

namespace engine {

void SdlPlatform::Install() {
    Platform::Install(std::make_unique<SdlPlatform>());
}

bool SdlPlatform::CaptureFrame(const std::filesystem::path& path) {
    SoftwareCanvas canvas(Screenshot::kDefaultWidth, Screenshot::kDefaultHeight);
    return canvas.Render() && canvas.SavePng(path);
}

}  // namespace engine
