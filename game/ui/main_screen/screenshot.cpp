// Screen captures for the developer, saved in the data folder.
#include "game/ui/main_screen/screenshot.h"

#include <filesystem>
#include <system_error>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/platform/screenshot.h"

// Both ways in, the space key polled by Update and a press on the object, end in the same static
// Capture. It draws a random file name, makes sure the folder for it exists and passes the full
// path to the engine.
void Screenshot::Update() {
    if (!engine::Input::GetKeyDown("space")) return;
    engine::Log("Screenshot");
    Capture();
}

void Screenshot::OnMouseDown() {
    Capture();
}

std::string Screenshot::NextName() {
    return "Screenshots/Screen" + std::to_string(engine::Random::Range(1, 1000)) + ".png";
}

void Screenshot::Capture() {
    const std::filesystem::path path = engine::Application::persistentDataPath() / NextName();
    std::error_code error;
    // The error_code overload reports a failure without throwing, and a folder that already exists
    // is no error.
    std::filesystem::create_directories(path.parent_path(), error);
    engine::Screenshot::Capture(path);
}
