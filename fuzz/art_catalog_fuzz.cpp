// The game's art catalog (art files, item, boss and landscape recipes), one loader at a time. An
// input is a path inside content/art on its first line ("bosses.json", "characters/hero.art")
// and that file's text after it; every other file is the shipped one. Only the loaders that read
// that file run, so an input costs one loader's work, not the whole catalog's.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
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

std::optional<std::string> ShippedArt(const std::string& path) {
    if (!StaysInArtFolder(path)) return std::nullopt;
    return fuzz::ShippedText("art/" + path);
}

// The loaders that read each file, found by running each once over the shipped files.
const std::map<std::string, std::vector<ArtCatalogLoader>, std::less<>>& LoadersByFile() {
    static const auto by_file = [] {
        std::map<std::string, std::vector<ArtCatalogLoader>, std::less<>> files;
        for (const ArtCatalogLoader load : ArtCatalogLoaders()) {
            std::set<std::string> read;
            ArtCatalog catalog;
            load(
                [&read](const std::string& path) {
                    read.insert(path);
                    return ShippedArt(path);
                },
                ShippedArtFiles, catalog);
            for (const std::string& path : read) files[path].push_back(load);
        }
        return files;
    }();
    return by_file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::ReplacedFile replaced = fuzz::SplitInput(data, size);
    const auto loaders = LoadersByFile().find(replaced.path);
    if (loaders == LoadersByFile().end()) return 0;  // a file no loader reads changes nothing
    const ReadArtText read = [&replaced](const std::string& path) -> std::optional<std::string> {
        if (path == replaced.path) return replaced.text;
        return ShippedArt(path);
    };
    for (const ArtCatalogLoader load : loaders->second) {
        ArtCatalog catalog;
        load(read, ShippedArtFiles, catalog);
    }
    return 0;
}
