// Painting the item tiers: look up the tier's shape, grip and material, swap, add the glow.
#include "game/art/item_painter.h"

#include <algorithm>

#include "engine/render/paint.h"
#include "game/art/palette_swap.h"
#include "game/core/data/icon_tables.h"

namespace {

// The first entry wins when names repeat. The pointer leads into the list itself, so it holds only
// while the list is alive and unchanged.
template <class T>
const T* FindNamed(const std::vector<T>& list, const std::string& name) {
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const T& e) { return e.name == name; });
    return it == list.end() ? nullptr : &*it;
}

std::string TierName(const ItemKind& kind, const ItemTier& tier) {
    return "items.json: " + kind.prefix + " levels " + std::to_string(tier.first) + "-" +
           std::to_string(tier.last);
}

// Checks the tiers cover 1..levels once each, in order.
std::string CheckCoverage(const ItemKind& kind) {
    // The lowest level not covered yet. One comparison with it catches gaps and overlaps alike:
    // after a tier 1-5 it is 6, so a tier starting at 7 or at 5 fails.
    int next = 1;
    for (const ItemTier& tier : kind.tiers) {
        if (tier.first != next || tier.last < tier.first) {
            return TierName(kind, tier) + ": expected a tier starting at level " +
                   std::to_string(next);
        }
        // PaintItemIcons indexes materials by level - first without a further check and relies on
        // this size.
        if (tier.materials.size() != static_cast<size_t>(tier.last - tier.first + 1)) {
            return TierName(kind, tier) + ": needs one material per level";
        }
        next = tier.last + 1;
    }
    if (next != kind.levels + 1) {
        return "items.json: " + kind.prefix + " tiers end at level " + std::to_string(next - 1) +
               ", expected " + std::to_string(kind.levels);
    }
    return {};
}

}  // namespace

// Stops at the first problem and returns only its message; icons painted up to then are dropped.
ItemIconsResult PaintItemIcons(const ItemRecipes& recipes, const ReadArtText& read) {
    ItemIcons result;
    const auto fail = [](std::string error) {
        return ItemIconsResult{std::nullopt, std::move(error)};
    };
    long long icons = 0;
    // Negative level counts add 0, so they cannot hide another kind's excess: -500 and 900 make
    // 900, not 400. CheckCoverage then ties the tiers to the same counts, which bounds the
    // painting loops.
    for (const ItemKind& kind : recipes.kinds) icons += std::max(kind.levels, 0);
    if (icons > kMaxItemIcons) {
        return fail("items.json: " + std::to_string(icons) + " item levels in all, more than " +
                    std::to_string(kMaxItemIcons));
    }
    // Keyed by art path, so a file shared by several tiers or kinds is read once. Parsing still
    // happens for each level.
    std::map<std::string, std::string> shape_texts;
    for (const ItemKind& kind : recipes.kinds) {
        if (std::string error = CheckCoverage(kind); !error.empty()) return fail(error);
        const EquipmentIcon naming{0, kind.prefix};
        for (const ItemTier& tier : kind.tiers) {
            const ItemShape* shape = FindNamed(recipes.shapes, tier.shape);
            const ItemGrip* grip = FindNamed(recipes.grips, tier.grip);
            if (!shape) return fail(TierName(kind, tier) + ": unknown shape '" + tier.shape + "'");
            if (!grip) return fail(TierName(kind, tier) + ": unknown grip '" + tier.grip + "'");
            if (!StaysInArtFolder(shape->art))
                return fail("items.json: shape '" + shape->name + "': art '" + shape->art +
                            "' leads out of the art folder");
            auto text = shape_texts.find(shape->art);
            if (text == shape_texts.end()) {
                std::optional<std::string> read_text = read(shape->art);
                if (!read_text) return fail(shape->art + ": cannot be read");
                text = shape_texts.emplace(shape->art, std::move(*read_text)).first;
            }
            for (int level = tier.first; level <= tier.last; ++level) {
                // In a tier 6-10, level 8 takes materials[2].
                const std::string& material_name = tier.materials[level - tier.first];
                const ItemMaterial* material = FindNamed(recipes.materials, material_name);
                if (!material) {
                    return fail(TierName(kind, tier) + ": unknown material '" + material_name +
                                "'");
                }
                // ParseRecoloured fails on a symbol the file does not define, so the palette of
                // every shape's art must define all six, even those its rows do not use.
                const std::vector<ColorSwap> swaps = {{"m", material->light}, {"n", material->mid},
                                                      {"d", material->dark},  {"g", material->gem},
                                                      {"a", grip->light},     {"b", grip->dark}};
                // Each level starts again from the unchanged text, so one level's colours never
                // carry over to the next.
                engine::PixelArtResult art = ParseRecoloured(text->second, shape->art, swaps);
                if (!art.value) return fail(art.error);
                // Further frames of the shape's art are ignored.
                engine::Bitmap icon = art.value->frames.front().second;
                if (tier.glow) {
                    engine::Color halo = engine::Color::FromHex(material->mid);
                    // Replaces whatever alpha the mid colour had, so the halo has the same
                    // strength for every material.
                    halo.a = 0.55f;
                    engine::DrawOutline(icon, halo);
                }
                // One value serves the whole set: each icon overwrites it and the last one painted
                // decides.
                result.pixels_per_unit = art.value->pixels_per_unit;
                result.icons.emplace(naming.GetIcon(level), std::move(icon));
            }
        }
    }
    return {std::move(result), {}};
}
