// The keys under which the game's templates are registered.

#include "game/framework/template_keys.h"

#include <cstdio>

namespace TemplateKeys {
namespace {

// Builds the string keys that templates are registered and looked up under. Each public function
// joins a family prefix to an art name, a padded number or an enumerator's text, so a builder and
// a pool that pass the same argument get the same key. Nothing is stored or checked here: the
// functions depend on their arguments alone.
std::string Numbered(const char* prefix, int value) {
    char text[32];
    // Two digits are a minimum, not a limit: 3 gives "Boss_03", 100 gives "Boss_100". The buffer
    // holds the longest case, "Weapon", an underscore and an 11-character int, with room to spare.
    std::snprintf(text, sizeof text, "%s_%02d", prefix, value);
    return text;
}

// The returned text is part of the key, so renaming an enumerator leaves the key unchanged until
// its string is edited too.
const char* FxName(PoolEnums::PoolFxId id) {
    using Id = PoolEnums::PoolFxId;
    switch (id) {
        case Id::None:
            return "None";
        case Id::fx_unbox:
            return "fx_unbox";
        case Id::fx_diamond:
            return "fx_diamond";
        case Id::fx_gold:
            return "fx_gold";
        case Id::fx_hit_damage_number:
            return "fx_hit_damage_number";
        case Id::fx_smoke:
            return "fx_smoke";
        case Id::fx_merge:
            return "fx_merge";
        case Id::fx_hit:
            return "fx_hit";
        case Id::fx_number_hp:
            return "fx_number_hp";
        case Id::fx_recover_hp:
            return "fx_recover_hp";
        case Id::fx_hit_critical:
            return "fx_hit_critical";
    }
    // Reached by a number cast to the enum that matches no enumerator; such ids all share one key.
    return "Unknown";
}

const char* GlobalName(PoolEnums::PoolGlobalId id) {
    using Id = PoolEnums::PoolGlobalId;
    switch (id) {
        case Id::None:
            return "None";
        case Id::WeaponIcon:
            return "WeaponIcon";
        case Id::ArmorIcon:
            return "ArmorIcon";
        case Id::ShieldIcon:
            return "ShieldIcon";
        case Id::TrinketIcon:
            return "TrinketIcon";
        case Id::Box:
            return "Box";
        case Id::Skill_property:
            return "Skill_property";
        case Id::Gear_property:
            return "Gear_property";
        case Id::Boost_property:
            return "Boost_property";
        case Id::Boost_Icon:
            return "Boost_Icon";
    }
    return "Unknown";
}

}  // namespace

std::string Enemy(const std::string& art_name) {
    return "Enemy_" + art_name;
}
std::string Boss(int index) {
    return Numbered("Boss", index);
}
std::string Weapon(int level) {
    return Numbered("Weapon", level);
}
std::string Shield(int level) {
    return Numbered("Shield", level);
}
std::string Landscape(const std::string& name) {
    return "Landscape_" + name;
}
std::string Fx(PoolEnums::PoolFxId id) {
    return std::string("Fx_") + FxName(id);
}
std::string Global(PoolEnums::PoolGlobalId id) {
    return std::string("Global_") + GlobalName(id);
}

}  // namespace TemplateKeys
