// The SDL library's platform: screenshots from the running backend or a one-off software render.
#include "engine/backend/sdl_platform.h"

#include <memory>

#include "engine/app/application.h"
#include "engine/backend/backend.h"
#include "engine/backend/render/software_canvas.h"
#include "engine/platform/screenshot.h"

namespace engine {

void SdlPlatform::Install() {
    Platform::Install(std::make_unique<SdlPlatform>());
}

// A running backend's answer is final: if its capture fails, no software render is tried. The
// canvas lives only for this call, and the file is written only when its render succeeds.
bool SdlPlatform::CaptureFrame(const std::filesystem::path& path) {
    if (Backend* backend = Backend::Current()) return backend->CaptureFrame(path);
    SoftwareCanvas canvas(Screenshot::kDefaultWidth, Screenshot::kDefaultHeight);
    return canvas.Render() && canvas.SavePng(path);
}

// With no backend, or one that opens no web pages, the base class handles the request and its
// result is returned.
bool SdlPlatform::OpenURL(std::string_view url) {
    const Backend* backend = Backend::Current();
    if (backend && backend->OpensWebPages()) return Application::OpenURL(url);
    return Platform::OpenURL(url);
}

bool SdlPlatform::SetFullscreen(bool fullscreen) {
    Backend* backend = Backend::Current();
    return backend ? backend->SetFullscreen(fullscreen) : Platform::SetFullscreen(fullscreen);
}

}  // namespace engine
