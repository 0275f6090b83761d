// Item icons for every level of every equipment kind, painted from a few base shapes whose
// palette is swapped per level: the shape changes every few levels, the material every level.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/render/bitmap.h"
#include "game/art/art_source.h"

// Colours that replace the base shapes' metal (m, n, d) and gem (g) symbols.
struct ItemMaterial {
    std::string name, light, mid, dark, gem;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("light", light);
        v("mid", mid);
        v("dark", dark);
        v("gem", gem);
    }
};

// Colours that replace the handle or strap symbols (a, b).
struct ItemGrip {
    std::string name, light, dark;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("light", light);
        v("dark", dark);
    }
};

struct ItemShape {
    std::string name;
    std::string art;  // path inside content/art
    // Where the hero's hand holds it, in the shape's pixels (weapons and shields).
    int grip_x = 0, grip_y = 0;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("art", art);
        v("grip_x", grip_x);
        v("grip_y", grip_y);
    }
};

// Levels first..last share a shape; level first + i wears materials[i].
struct ItemTier {
    int first = 1, last = 1;
    std::string shape, grip;
    bool glow = false;  // a soft halo in the material's mid colour
    std::vector<std::string> materials;

    template <class V>
    void Fields(V& v) {
        v("first", first);
        v("last", last);
        v("shape", shape);
        v("grip", grip);
        v("glow", glow);
        v("materials", materials);
    }
};

struct ItemKind {
    std::string prefix;  // as in equipment_icons.json: "weapon_"
    int levels = 0;
    std::vector<ItemTier> tiers;

    template <class V>
    void Fields(V& v) {
        v("prefix", prefix);
        v("levels", levels);
        v("tiers", tiers);
    }
};

struct ItemRecipes {
    // The same icons drawn smaller in the hero's hands.
    float held_pixels_per_unit = 34;
    std::vector<ItemShape> shapes;
    std::vector<ItemMaterial> materials;
    std::vector<ItemGrip> grips;
    std::vector<ItemKind> kinds;

    template <class V>
    void Fields(V& v) {
        v("held_pixels_per_unit", held_pixels_per_unit);
        v("shapes", shapes);
        v("materials", materials);
        v("grips", grips);
        v("kinds", kinds);
    }
};

struct ItemIcons {
    std::map<std::string, engine::Bitmap> icons;  // "weapon_07"
    int pixels_per_unit = 0;                      // of the base shapes
};
using ItemIconsResult = engine::Result<ItemIcons>;

// Icons painted at load, every level of every kind together, so an odd file cannot make the load
// take long or much memory (each icon is its shape read again); the shipped kinds have 82.
inline constexpr long long kMaxItemIcons = 512;

// Every level 1..levels of each kind must be covered by exactly one tier, and there are at most
// kMaxItemIcons levels in all.
ItemIconsResult PaintItemIcons(const ItemRecipes& recipes, const ReadArtText& read);
