// Every picture of the game by name, loaded from content/art: icons, item tiers, characters,
// boss looks, effects and painted landscapes. A fault names the file (and line) it comes from.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/render/bitmap.h"
#include "game/art/art_animation.h"
#include "game/art/art_source.h"
#include "game/art/boss_looks.h"
#include "game/art/item_painter.h"
#include "game/art/landscape_painter.h"

struct Picture {
    engine::Bitmap bitmap;
    float pixels_per_unit = engine::PixelArt::kDefaultPixelsPerUnit;
};

// Where the hero's hands are in one frame, in its pixels from the top left. The weapon's grip
// goes on (weapon_x, weapon_y) turned to weapon_angle degrees (0 points right, 90 up); the
// shield's centre goes on (shield_x, shield_y).
struct HandAnchor {
    std::string frame;
    int weapon_x = 0, weapon_y = 0;
    float weapon_angle = 0;
    int shield_x = 0, shield_y = 0;

    template <class V>
    void Fields(V& v) {
        v("frame", frame);
        v("weapon_x", weapon_x);
        v("weapon_y", weapon_y);
        v("weapon_angle", weapon_angle);
        v("shield_x", shield_x);
        v("shield_y", shield_y);
    }
};

struct PaintedLayer {
    Picture picture;  // one strip; copies go side by side
    float parallax = 0;
};

struct PaintedLandscape {
    std::string name;
    std::vector<PaintedLayer> layers;  // back to front
};

struct ArtCatalog {
    std::map<std::string, Picture> pictures;      // "icon_coin", "weapon_07", "item_box"
    std::map<std::string, Animation> animations;  // "hero", "slime", "boss_03", "fx_coin"
    std::vector<HandAnchor> hero_hands;
    std::vector<PaintedLandscape> landscapes;
    ItemRecipes items;  // for the held sizes and grips
    std::vector<BossLook> bosses;

    const Picture* FindPicture(const std::string& name) const;
    const Animation* FindAnimation(const std::string& name) const;
};

// The error: "characters/hero.art:12: row 4 has 9 columns, expected 8".
using ArtCatalogResult = engine::Result<ArtCatalog>;

// Reads every file through `read`; `list` names the .art files of a sub-folder, sorted.
using ListArtFiles = std::function<std::vector<std::string>(const std::string& folder)>;
ArtCatalogResult LoadArtCatalog(const ReadArtText& read, const ListArtFiles& list);

// The loaders LoadArtCatalog runs, in its order, each filling its own part of the catalog. None
// reads another's part, so one can run alone: the fuzz target runs only those that read the file
// it changes.
using ArtCatalogLoader = engine::Result<void> (*)(const ReadArtText& read, const ListArtFiles& list,
                                                  ArtCatalog& catalog);
std::span<const ArtCatalogLoader> ArtCatalogLoaders();

// The same from a folder on disk (the game's content/art).
ArtCatalogResult LoadArtCatalog(const std::string& art_folder);

// The names of the .art files in a folder on disk, sorted; none when it cannot be read.
std::vector<std::string> ArtFilesIn(const std::string& folder);

// Boss looks are named by their index in bosses.json: 3 gives "boss_03".
std::string BossArtName(int index);
