// Loading the art catalog: plain art files by folder, then the recipes that build on them.
#include "game/art/art_catalog.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/json/record.h"
#include "engine/storage/files.h"

namespace {

std::string Stem(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

template <class T>
std::optional<T> ReadRecord(const ReadArtText& read, const std::string& file, std::string& error) {
    const std::optional<std::string> text = read(file);
    if (!text) {
        error = file + ": cannot be read";
        return std::nullopt;
    }
    engine::json::Result<T> parsed = engine::json::Parse<T>(*text);
    if (!parsed.value) error = file + ": " + parsed.error;
    return std::move(parsed.value);
}

template <class T>
std::optional<std::vector<T>> ReadArray(const ReadArtText& read, const std::string& file,
                                        std::string& error) {
    const std::optional<std::string> text = read(file);
    if (!text) {
        error = file + ": cannot be read";
        return std::nullopt;
    }
    engine::json::Result<std::vector<T>> parsed = engine::json::ParseArray<T>(*text);
    if (!parsed.value) error = file + ": " + parsed.error;
    return std::move(parsed.value);
}

std::optional<engine::PixelArt> ReadArt(const ReadArtText& read, const std::string& file,
                                        std::string& error) {
    const std::optional<std::string> text = read(file);
    if (!text) {
        error = file + ": cannot be read";
        return std::nullopt;
    }
    engine::PixelArtResult art = engine::ParsePixelArt(*text, file);
    if (!art.value) error = art.error;
    return std::move(art.value);
}

// Icons are one picture per file; a file of several frames gives "stem_frame" pictures.
bool LoadIcons(const ReadArtText& read, const ListArtFiles& list, ArtCatalog& catalog,
               std::string& error) {
    for (const std::string& file : list("icons")) {
        const std::optional<engine::PixelArt> art = ReadArt(read, "icons/" + file, error);
        if (!art) return false;
        const float ppu = static_cast<float>(art->pixels_per_unit);
        for (const auto& [frame, bitmap] : art->frames) {
            const std::string name =
                art->frames.size() == 1 ? Stem(file) : Stem(file) + "_" + frame;
            catalog.pictures[name] = {bitmap, ppu};
        }
    }
    return true;
}

bool LoadAnimations(const ReadArtText& read, const ListArtFiles& list, const std::string& folder,
                    ArtCatalog& catalog, std::string& error) {
    for (const std::string& file : list(folder)) {
        const std::optional<engine::PixelArt> art = ReadArt(read, folder + "/" + file, error);
        if (!art) return false;
        catalog.animations[Stem(file)] = GroupClips(*art);
    }
    return true;
}

bool LoadHeroHands(const ReadArtText& read, ArtCatalog& catalog, std::string& error) {
    const std::string file = "characters/hero_hands.json";
    std::optional<std::vector<HandAnchor>> hands = ReadArray<HandAnchor>(read, file, error);
    if (!hands) return false;
    catalog.hero_hands = std::move(*hands);
    return true;
}

bool LoadItems(const ReadArtText& read, ArtCatalog& catalog, std::string& error) {
    std::optional<ItemRecipes> recipes = ReadRecord<ItemRecipes>(read, "items.json", error);
    if (!recipes) return false;
    ItemIconsResult icons = PaintItemIcons(*recipes, read);
    if (!icons.error.empty()) {
        error = icons.error;
        return false;
    }
    for (auto& [name, bitmap] : icons.icons) {
        catalog.pictures[name] = {std::move(bitmap), static_cast<float>(icons.pixels_per_unit)};
    }
    catalog.items = std::move(*recipes);
    return true;
}

bool LoadBosses(const ReadArtText& read, ArtCatalog& catalog, std::string& error) {
    std::optional<std::vector<BossLook>> looks = ReadArray<BossLook>(read, "bosses.json", error);
    if (!looks) return false;
    for (size_t i = 0; i < looks->size(); ++i) {
        BossLookResult look = PaintBossLook((*looks)[i], read);
        if (!look.error.empty()) {
            error = "bosses.json: boss " + std::to_string(i) + ": " + look.error;
            return false;
        }
        catalog.animations[BossArtName(static_cast<int>(i))] = std::move(look.value);
    }
    catalog.bosses = std::move(*looks);
    return true;
}

bool LoadLandscapes(const ReadArtText& read, ArtCatalog& catalog, std::string& error) {
    std::optional<std::vector<Landscape>> landscapes =
        ReadArray<Landscape>(read, "landscapes.json", error);
    if (!landscapes) return false;
    if (std::string fault = CheckLandscapes(*landscapes); !fault.empty()) {
        error = "landscapes.json: " + fault;
        return false;
    }
    for (const Landscape& landscape : *landscapes) {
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
    return true;
}

}  // namespace

const Picture* ArtCatalog::FindPicture(const std::string& name) const {
    const auto it = pictures.find(name);
    return it == pictures.end() ? nullptr : &it->second;
}

const Animation* ArtCatalog::FindAnimation(const std::string& name) const {
    const auto it = animations.find(name);
    return it == animations.end() ? nullptr : &it->second;
}

std::string BossArtName(int index) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", index);
    return std::string("boss_") + digits;
}

ArtCatalogResult LoadArtCatalog(const ReadArtText& read, const ListArtFiles& list) {
    ArtCatalog catalog;
    std::string error;
    const bool ok = LoadIcons(read, list, catalog, error) &&
                    LoadAnimations(read, list, "characters", catalog, error) &&
                    LoadAnimations(read, list, "effects", catalog, error) &&
                    LoadHeroHands(read, catalog, error) && LoadItems(read, catalog, error) &&
                    LoadBosses(read, catalog, error) && LoadLandscapes(read, catalog, error);
    if (!ok) return {std::nullopt, error};
    return {std::move(catalog), {}};
}

ArtCatalogResult LoadArtCatalog(const std::string& art_folder) {
    const std::filesystem::path root(art_folder);
    const ReadArtText read = [root](const std::string& relative) -> std::optional<std::string> {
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
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".art") files.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}
