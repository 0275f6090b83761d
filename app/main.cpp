// brindlemoor: the game's command line. `play` (the default) opens the window; `run --headless`
// runs the game at a fixed step without one.
#include <functional>

#include "app/commands.h"
#include "engine/backend/sdl_platform.h"

int main(int argc, char** argv) {
    CLI::App cli{"Brindlemoor: a one-finger idle RPG"};
    std::function<int()> run;
    app::AddPlayCommand(cli, run);  // also the action when no sub-command is given
    app::AddRunCommand(cli, run);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help exits 0; a bad option prints its message and exits 2.
        return cli.exit(error) == 0 ? 0 : 2;
    }
    engine::SdlPlatform::Install();
    return run();
}
