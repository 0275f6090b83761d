// brindlemoor: the game's command line. `play` (the default) opens the window; `run` runs the
// game headless at a fixed step; `export` and `import` move the save to and from a file.
#include <functional>
#include <string>

#include "app/commands.h"
#include "engine/backend/sdl_platform.h"

int main(int argc, char** argv) {
    CLI::App cli{"Brindlemoor: a one-finger idle RPG"};
    cli.set_version_flag("--version", std::string("brindlemoor ") + BRINDLEMOOR_VERSION);
    cli.footer(
        "The save and settings live in $BRINDLEMOOR_DATA_DIR when it is set, else in\n"
        "$XDG_DATA_HOME/brindlemoor/ (by default ~/.local/share/brindlemoor/); --data-dir\n"
        "chooses another folder for one run.");
    std::function<int()> run;
    app::AddPlayCommand(cli, run);  // also the action when no sub-command is given
#ifndef BRINDLEMOOR_PLAY_ONLY
    app::AddRunCommand(cli, run);
    app::AddSimCommand(cli, run);
    app::AddTransferCommands(cli, run);
#endif
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help exits 0; a bad option prints its message and exits 2.
        return cli.exit(error) == 0 ? 0 : 2;
    }
    engine::SdlPlatform::Install();
    return run();
}
