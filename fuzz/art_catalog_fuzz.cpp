// The game's art catalog (art files, item, boss and landscape recipes). An input is a path inside
// content/art on its first line ("bosses.json", "characters/hero.art") and that file's text
// after it; every other file is the shipped one.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/content_files.h"
#include "game/art/art_catalog.h"

namespace {

std::vector<std::string> ShippedArtFiles(const std::string& folder) {
    static std::map<std::string, std::vector<std::string>> lists;
    const auto [it, added] = lists.try_emplace(folder);
    if (added) it->second = ArtFilesIn(BRINDLEMOOR_CONTENT_DIR "/art/" + folder);
    return it->second;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::ReplacedFile replaced = fuzz::SplitInput(data, size);
    LoadArtCatalog(
        [&](const std::string& path) -> std::optional<std::string> {
            if (path == replaced.path) return replaced.text;
            if (!StaysInArtFolder(path)) return std::nullopt;
            return fuzz::ShippedText("art/" + path);
        },
        ShippedArtFiles);
    return 0;
}
