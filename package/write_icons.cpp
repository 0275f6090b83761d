// Build step of the package: the game's icon, drawn from its own art, as one PNG per size in an
// icon theme's layout (OUT/SIDExSIDE/apps/NAME.png).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backend/render/software_canvas.h"
#include "game/art/art_library.h"
#include "game/art/window_icon.h"

// Loads the art from the CONTENT folder, then draws and saves one square icon for each SIDE
// argument, stopping at the first that fails. The exit code is 2 for too few arguments, 1 for a
// failed load or write and 0 once the last size is saved.
int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s CONTENT OUT NAME SIDE...\n", argv[0]);
        return 2;
    }
    if (const engine::Result<void> loaded = ArtLibrary::Load(argv[1]); !loaded) {
        std::fprintf(stderr, "%s\n", loaded.error.c_str());
        return 1;
    }
    // Arguments 1 to 3 are the content, the output folder and the name, so the sides start at 4.
    for (int i = 4; i < argc; ++i) {
        const int side = std::atoi(argv[i]);
        const engine::Bitmap icon = DesktopIcon(side);
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        const std::filesystem::path folder = std::filesystem::path(argv[2]) / size / "apps";
        std::error_code error;
        // This overload reports through `error` instead of throwing.
        std::filesystem::create_directories(folder, error);
        const std::filesystem::path file = folder / (std::string(argv[3]) + ".png");
        if (icon.width == 0 || !engine::SavePng(icon, file)) {
            std::fprintf(stderr, "cannot write the %s icon %s\n", size.c_str(),
                         file.string().c_str());
            return 1;
        }
    }
    return 0;
}
