#include "app/save_report.h"

#include <cstdio>
#include <functional>
#include <string_view>

#include "game/core/save/save_game.h"

namespace app {
namespace {
constexpr const char* kWords[] = {"loaded", "writing", "written"};  // by SaveGame::Report
}  // namespace

void ReportSaves() {
    SaveGame::report = [](SaveGame::Report what, std::string_view text) {
        const char* word = kWords[static_cast<int>(what)];
        if (text.empty()) {
            std::printf("save %s none\n", word);
        } else {
            std::printf("save %s %016zx\n", word, std::hash<std::string_view>{}(text));
        }
        // Out before the next instruction, so a kill cannot lose a line of a completed save.
        std::fflush(stdout);
    };
}

}  // namespace app
