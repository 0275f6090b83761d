// `brindlemoor play`: the game in a window. `--smoke-test FILE` is for the window test: the
// first click that reaches the game saves a screenshot to FILE and ends the game.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "app/commands.h"
#include "engine/app/application.h"
#include "engine/backend/render/software_canvas.h"
#include "engine/backend/screenshot.h"
#include "engine/backend/sdl/sdl_app.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/scenes/game_scenes.h"

namespace app {
namespace {

struct PlayOptions {
    std::string data_dir;
    std::string content_dir = BRINDLEMOOR_CONTENT_DIR;
    uint32_t seed = 0;
    std::string smoke_test;  // screenshot file
    bool mute = false;
};

// Reads the screenshot back so the test sees what was really written.
void ReportScreenshot(const std::filesystem::path& path) {
    const auto pixels = engine::LoadPng(path);
    if (!pixels) {
        std::printf("screenshot %s: unreadable\n", path.string().c_str());
        return;
    }
    std::set<uint32_t> colours(pixels->rgba.begin(), pixels->rgba.end());
    std::printf("screenshot %s: %dx%d, %zu colours\n", path.string().c_str(), pixels->width,
                pixels->height, colours.size());
}

// The window test's ear: the first release of the pointer proves the click reached the game.
class SmokeTestProbe : public engine::Behaviour {
  public:
    std::string screenshot;

  protected:
    void Update() override {
        if (done_ || !engine::Input::GetMouseButtonUp(0)) return;
        done_ = true;
        std::puts("clicked");
        std::fflush(stdout);
        engine::Screenshot::Capture(screenshot);
        engine::Application::Quit();
    }

  private:
    bool done_ = false;
};

int Play(const PlayOptions& options) {
    engine::World world{
        engine::WorldOptions{.seed = options.seed, .data_dir = options.data_dir, .echo_log = true}};
    const bool smoke = !options.smoke_test.empty();
    if (std::string error = StartGame(options.content_dir); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (smoke) {
        engine::GameObject& probe = engine::CreateGameObject("SmokeTestProbe");
        probe.AddComponent<SmokeTestProbe>().screenshot = options.smoke_test;
        engine::SceneManager::DontDestroyOnLoad(probe);
    }

    engine::SdlApp::Options window;
    window.audio = !options.mute && !smoke;
    window.max_seconds = smoke ? 30 : 0;
    engine::SdlApp sdl(world, window);
    if (!sdl.isOpen()) return 1;
    const int code = sdl.Run();
    if (smoke && code == 0) ReportScreenshot(options.smoke_test);
    return code;
}

}  // namespace

void AddPlayCommand(CLI::App& cli, std::function<int()>& run) {
    static PlayOptions options;
    auto* play = cli.add_subcommand("play", "Play the game in a window (the default)");
    play->add_option("--data-dir", options.data_dir, "Folder for the save and settings");
    play->add_option("--seed", options.seed, "Random seed (0: the default)");
    play->add_option("--content-dir", options.content_dir, "Folder of the game's content")
        ->check(CLI::ExistingDirectory);
    play->add_flag("--mute", options.mute, "No sound");
    play->add_option("--smoke-test", options.smoke_test,
                     "Window test: the first button click saves this PNG and quits");
    run = [] { return Play(options); };
    play->callback([&run] { run = [] { return Play(options); }; });
}

}  // namespace app
