// The headless backend: the world at a fixed step, drawn in software only for screenshots.
#include "engine/backend/headless/headless_app.h"

#include <cmath>

#include "engine/app/application.h"
#include "engine/backend/render/software_canvas.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"

namespace engine {

HeadlessApp::HeadlessApp(World& world, int width, int height)
    : Platform(Role::Backend), world_(world), width_(width), height_(height) {
    Screen::SetSize(width, height);
}

HeadlessApp::~HeadlessApp() = default;

int HeadlessApp::RunFor(float seconds, float dt) {
    if (!(dt > 0) || !(seconds > 0)) return 0;
    // Counted in whole steps so float drift never adds or drops a frame.
    const long frames = std::lround(std::floor(seconds / dt + 1e-4f));
    int ran = 0;
    for (long i = 0; i < frames && !Application::isQuitRequested(); ++i, ++ran) world_.Tick(dt);
    return ran;
}

bool HeadlessApp::CaptureFrame(const std::filesystem::path& path) {
    if (!canvas_) canvas_ = std::make_unique<SoftwareCanvas>(width_, height_);
    return canvas_->Render() && canvas_->SavePng(path);
}

}  // namespace engine
