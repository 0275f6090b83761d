// Templates of what the hero holds: a weapon per weapon level and a shield per shield level,
// each its item picture with the grip on the hand.

#include <cstdio>

#include "engine/assets/templates.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/art_library.h"
#include "game/battle/hero/held_item_templates.h"
#include "game/battle/hud/template_parts.h"
#include "game/framework/template_keys.h"

namespace {

// The first catalog kind with this prefix decides. An unknown prefix gives 0 levels, so the
// registration loops below then register nothing for it.
int LevelsOf(const std::string& prefix) {
    for (const ItemKind& kind : ArtLibrary::Catalog().items.kinds)
        if (kind.prefix == prefix) return kind.levels;
    return 0;
}

std::string PictureName(const std::string& prefix, int level) {
    char digits[16];
    // Pads to at least two digits: level 3 of "weapon_" becomes "weapon_03", level 12 becomes
    // "weapon_12".
    std::snprintf(digits, sizeof digits, "%02d", level);
    return prefix + digits;
}

void RegisterHeld(const std::string& key, const std::string& picture, int sorting_order) {
    // The builder can run after this call has returned, so it captures copies of the strings;
    // references to the callers' temporaries would dangle. The sprite is looked up when the item
    // is built, not at registration.
    engine::Templates::Register(
        key, [key, picture, sorting_order](engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& root = engine::CreateGameObject(key, parent);
            auto& renderer =
                root.AddComponent<engine::SpriteRenderer>(ArtLibrary::GetHeldSprite(picture));
            renderer.sortingOrder = sorting_order;
            return root;
        });
}

}  // namespace

int WeaponLevels() {
    return LevelsOf("weapon_");
}

int ShieldLevels() {
    return LevelsOf("shield_");
}

void RegisterItemTemplates() {
    // Levels start at 1 and the bound is inclusive: a kind with 5 levels gets keys for 1 to 5.
    for (int level = 1; level <= WeaponLevels(); ++level)
        RegisterHeld(TemplateKeys::Weapon(level), PictureName("weapon_", level),
                     SortingOrder::kWeapon);
    for (int level = 1; level <= ShieldLevels(); ++level)
        RegisterHeld(TemplateKeys::Shield(level), PictureName("shield_", level),
                     SortingOrder::kShield);
}
