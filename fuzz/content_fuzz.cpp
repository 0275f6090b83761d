// The content loader. An input is a table's file name on its first line ("bosses.json") and
// that table's text after it; every other table is the shipped one.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/content_files.h"
#include "game/core/data/game_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::ReplacedFile replaced = fuzz::SplitInput(data, size);
    GameData::Read([&](const std::string& file) -> std::optional<std::string> {
        if (file == replaced.path) return replaced.text;
        return fuzz::ShippedText("data/" + file);
    });
    return 0;
}
