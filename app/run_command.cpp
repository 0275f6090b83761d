// `brindlemoor run --headless`: the game without a window at a fixed step, as fast as the CPU
// allows, optionally ending with a screenshot rendered in software.
#include <cstdio>
#include <string>

#include "app/commands.h"
#include "app/demo_scene.h"
#include "engine/backend/headless/headless_app.h"
#include "engine/backend/screenshot.h"
#include "engine/core/world.h"

namespace app {
namespace {

struct RunOptions {
    bool headless = false;
    float seconds = 10;
    float dt = 1.0f / 60;
    uint32_t seed = 0;
    std::string data_dir;
    std::string screenshot;
};

int Run(const RunOptions& options) {
    engine::World world{
        engine::WorldOptions{.seed = options.seed, .data_dir = options.data_dir, .echo_log = true}};
    RegisterDemoScene([] {});
    engine::SceneManager::LoadScene(kDemoScene);
    engine::HeadlessApp headless(world);
    const int frames = headless.RunFor(options.seconds, options.dt);
    std::printf("ran %d frames\n", frames);
    if (!options.screenshot.empty() && !engine::Screenshot::Capture(options.screenshot)) return 1;
    return 0;
}

}  // namespace

void AddRunCommand(CLI::App& cli, std::function<int()>& run) {
    static RunOptions options;
    auto* command = cli.add_subcommand("run", "Run the game without a window at a fixed step");
    command->add_flag("--headless", options.headless, "No window (the only mode for now)")
        ->required();
    command->add_option("--seconds", options.seconds, "Game seconds to run")
        ->check(CLI::PositiveNumber);
    command->add_option("--dt", options.dt, "Step in seconds")->check(CLI::Range(0.0001f, 1.0f));
    command->add_option("--seed", options.seed, "Random seed");
    command->add_option("--data-dir", options.data_dir, "Folder for the save and settings");
    command->add_option("--screenshot", options.screenshot, "Write the last frame to this PNG");
    command->callback([&run] { run = [] { return Run(options); }; });
}

}  // namespace app
