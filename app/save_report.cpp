#include "app/save_report.h"

#include <cstdio>
#include <functional>
#include <string_view>

#include "engine/core/time.h"
#include "game/core/save/save_game.h"

namespace app {
namespace {
// By SaveGame::Report.
constexpr const char* kWords[] = {"loaded", "writing", "written", "changed"};
}  // namespace

void ReportSaves() {
    SaveGame::report = [](SaveGame::Report what, std::string_view text) {
        const char* word = kWords[static_cast<int>(what)];
        const double now = engine::Time::timeAsDouble();
        if (what == SaveGame::Report::Changed) {
            std::printf("save %s - %.3f\n", word, now);
        } else if (text.empty()) {
            std::printf("save %s none %.3f\n", word, now);
        } else {
            std::printf("save %s %016zx %.3f\n", word, std::hash<std::string_view>{}(text), now);
        }
        // Out before the next instruction, so a kill cannot lose a line of a completed save.
        std::fflush(stdout);
    };
}

}  // namespace app
