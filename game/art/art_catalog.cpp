// Loading the art catalog: plain art files by folder, then the recipes that build on them.
#include "game/art/art_catalog.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "engine/json/record.h"
#include "engine/storage/files.h"

namespace {

// Fills one ArtCatalog from text files by running a fixed list of loaders in turn, where the first
// error ends the load and no catalog comes back. The loaders read through the callbacks they are
// given and do not open files themselves; the overload that takes a folder supplies callbacks that
// read the disk. Several loaders write to the same maps under names they derive from files, frames
// or indices, so a name used twice keeps what was loaded last.
std::string Stem(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

// The JSON parser is given only the text, so its message gets the file name put in front here.
template <class T>
engine::Result<T> ReadRecord(const ReadArtText& read, const std::string& file) {
    const std::optional<std::string> text = read(file);
    if (!text) return {std::nullopt, file + ": cannot be read"};
    engine::json::Result<T> parsed = engine::json::Parse<T>(*text);
    if (!parsed) parsed.error = file + ": " + parsed.error;
    return parsed;
}

template <class T>
engine::Result<std::vector<T>> ReadArray(const ReadArtText& read, const std::string& file) {
    const std::optional<std::string> text = read(file);
    if (!text) return {std::nullopt, file + ": cannot be read"};
    engine::json::Result<std::vector<T>> parsed = engine::json::ParseArray<T>(*text);
    if (!parsed) parsed.error = file + ": " + parsed.error;
    return parsed;
}

// The pixel art parser takes the file name itself, so no prefix is added to its error as the JSON
// readers do.
engine::PixelArtResult ReadArt(const ReadArtText& read, const std::string& file) {
    const std::optional<std::string> text = read(file);
    if (!text) return {std::nullopt, file + ": cannot be read"};
    return engine::ParsePixelArt(*text, file);
}

// Icons are one picture per file; a file of several frames gives "stem_frame" pictures.
engine::Result<void> LoadIcons(const ReadArtText& read, const ListArtFiles& list,
                               ArtCatalog& catalog) {
    for (const std::string& file : list("icons")) {
        const engine::PixelArtResult art = ReadArt(read, "icons/" + file);
        if (!art) return {art.error};
        const float ppu = static_cast<float>(art.value->pixels_per_unit);
        for (const auto& [frame, bitmap] : art.value->frames) {
            // A file "coin" with frames "a" and "b" gives "coin_a" and "coin_b"; with one frame it
            // gives "coin", whatever that frame is called.
            const std::string name =
                art.value->frames.size() == 1 ? Stem(file) : Stem(file) + "_" + frame;
            catalog.pictures[name] = {bitmap, ppu};
        }
    }
    return {};
}

engine::Result<void> LoadAnimations(const ReadArtText& read, const ListArtFiles& list,
                                    const std::string& folder, ArtCatalog& catalog) {
    for (const std::string& file : list(folder)) {
        const engine::PixelArtResult art = ReadArt(read, folder + "/" + file);
        if (!art) return {art.error};
        // The key is the stem without its folder, so characters and effects share one set of
        // names.
        catalog.animations[Stem(file)] = GroupClips(*art.value);
    }
    return {};
}

// The unused list parameter stays because every loader must match the ArtCatalogLoader signature.
engine::Result<void> LoadHeroHands(const ReadArtText& read, const ListArtFiles&,
                                   ArtCatalog& catalog) {
    const std::string file = "characters/hero_hands.json";
    engine::Result<std::vector<HandAnchor>> hands = ReadArray<HandAnchor>(read, file);
    if (!hands) return {hands.error};
    catalog.hero_hands = std::move(*hands.value);
    return {};
}

engine::Result<void> LoadItems(const ReadArtText& read, const ListArtFiles&, ArtCatalog& catalog) {
    engine::Result<ItemRecipes> recipes = ReadRecord<ItemRecipes>(read, "items.json");
    if (!recipes) return {recipes.error};
    ItemIconsResult icons = PaintItemIcons(*recipes.value, read);
    if (!icons) return {icons.error};
    // Item icons go into the same map as the plain icons and replace any of the same name, since
    // this loader runs after LoadIcons.
    for (auto& [name, bitmap] : icons.value->icons) {
        catalog.pictures[name] = {std::move(bitmap),
                                  static_cast<float>(icons.value->pixels_per_unit)};
    }
    // The recipes move into the catalog last, because painting the icons still reads them.
    catalog.items = std::move(*recipes.value);
    return {};
}

engine::Result<void> LoadBosses(const ReadArtText& read, const ListArtFiles&, ArtCatalog& catalog) {
    engine::Result<std::vector<BossLook>> looks = ReadArray<BossLook>(read, "bosses.json");
    if (!looks) return {looks.error};
    for (size_t i = 0; i < looks.value->size(); ++i) {
        BossLookResult look = PaintBossLook((*looks.value)[i], read);
        if (!look) return {"bosses.json: boss " + std::to_string(i) + ": " + look.error};
        // The position in bosses.json decides the name, so reordering that file renames the looks.
        catalog.animations[BossArtName(static_cast<int>(i))] = std::move(*look.value);
    }
    catalog.bosses = std::move(*looks.value);
    return {};
}

engine::Result<void> LoadLandscapes(const ReadArtText& read, const ListArtFiles&,
                                    ArtCatalog& catalog) {
    engine::Result<std::vector<Landscape>> landscapes =
        ReadArray<Landscape>(read, "landscapes.json");
    if (!landscapes) return {landscapes.error};
    // The whole array is checked before any layer is painted, so a fault leaves no landscapes in
    // the catalog.
    if (std::string fault = CheckLandscapes(*landscapes.value); !fault.empty())
        return {"landscapes.json: " + fault};
    for (const Landscape& landscape : *landscapes.value) {
        PaintedLandscape painted{landscape.name, {}};
        for (const LandscapeLayer& layer : landscape.layers) {
            engine::Bitmap strip =
                PaintLayer(layer, landscape.width, landscape.height, landscape.width);
            painted.layers.push_back(
                {{std::move(strip), static_cast<float>(landscape.pixels_per_unit)},
                 layer.parallax});
        }
        catalog.landscapes.push_back(std::move(painted));
    }
    return {};
}

}  // namespace

// The pointer leads into the map and holds only while the catalog and that entry exist.
const Picture* ArtCatalog::FindPicture(const std::string& name) const {
    const auto it = pictures.find(name);
    return it == pictures.end() ? nullptr : &it->second;
}

const Animation* ArtCatalog::FindAnimation(const std::string& name) const {
    const auto it = animations.find(name);
    return it == animations.end() ? nullptr : &it->second;
}

// Two digits are a minimum, not a limit: 3 gives "boss_03", 12 gives "boss_12" and 100 gives
// "boss_100". The buffer has room for any 32-bit int with its sign.
std::string BossArtName(int index) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", index);
    return std::string("boss_") + digits;
}

// The array is static, so the span stays valid after the return. The lambdas capture nothing,
// which lets them convert to plain function pointers.
std::span<const ArtCatalogLoader> ArtCatalogLoaders() {
    static constexpr ArtCatalogLoader kLoaders[] = {
        LoadIcons,
        [](const ReadArtText& read, const ListArtFiles& list, ArtCatalog& catalog) {
            return LoadAnimations(read, list, "characters", catalog);
        },
        [](const ReadArtText& read, const ListArtFiles& list, ArtCatalog& catalog) {
            return LoadAnimations(read, list, "effects", catalog);
        },
        LoadHeroHands,
        LoadItems,
        LoadBosses,
        LoadLandscapes,
    };
    return kLoaders;
}

ArtCatalogResult LoadArtCatalog(const ReadArtText& read, const ListArtFiles& list) {
    // Loaders fill a local catalog, so whatever one added before it failed is dropped with it.
    ArtCatalog catalog;
    // In order, up to the first that fails.
    for (const ArtCatalogLoader load : ArtCatalogLoaders())
        if (engine::Result<void> loaded = load(read, list, catalog); !loaded)
            return {std::nullopt, loaded.error};
    return {std::move(catalog), {}};
}

ArtCatalogResult LoadArtCatalog(const std::string& art_folder) {
    const std::filesystem::path root(art_folder);
    const ReadArtText read = [root](const std::string& relative) -> std::optional<std::string> {
        // A path refused here looks the same to the loaders as a missing file and is reported as
        // "cannot be read".
        if (!StaysInArtFolder(relative)) return std::nullopt;
        return engine::files::ReadText(root / relative);
    };
    const ListArtFiles list = [root](const std::string& folder) {
        return ArtFilesIn((root / folder).string());
    };
    return LoadArtCatalog(read, list);
}

std::vector<std::string> ArtFilesIn(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    // Given an error code, the iterator of a folder that cannot be opened equals the end instead
    // of throwing, so the list is empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".art") files.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting makes the first fault reported, and the winner among
    // equal names, the same on every machine.
    std::sort(files.begin(), files.end());
    return files;
}
