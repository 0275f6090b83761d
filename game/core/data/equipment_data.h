// Records of the hero's base statistics and of the four item tables, one record per item level.
// Field names are the keys of the content files.
#pragma once

#include <cstdint>
#include <vector>

struct PlayerStats {
    int32_t id = 0;
    int32_t min_dmg = 0;
    int32_t max_dmg = 0;
    int32_t def = 0;
    float block_change = 0;
    float leech_life = 0;
    float crit_rate = 0;
    float crit_damage = 0;
    float hp = 0;
    float spd = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("min_dmg", min_dmg);
        v("max_dmg", max_dmg);
        v("def", def);
        v("block_change", block_change);
        v("leech_life", leech_life);
        v("crit_rate", crit_rate);
        v("crit_damage", crit_damage);
        v("hp", hp);
        v("spd", spd);
    }
};

// An extra bonus an item grants: `id` names the hero statistic it raises.
struct Ability {
    int32_t id = 0;
    float value = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("value", value);
    }
};

struct Weapons {
    int32_t mindmg = 0;
    int32_t maxdmg = 0;
    int32_t lvl = 0;
    std::vector<Ability> ability;

    template <class V>
    void Fields(V& v) {
        v("mindmg", mindmg);
        v("maxdmg", maxdmg);
        v("lvl", lvl);
        v("ability", ability);
    }
};

struct Armor {
    int32_t def = 0;
    int32_t hp = 0;
    int32_t lvl = 0;
    std::vector<Ability> ability;

    template <class V>
    void Fields(V& v) {
        v("def", def);
        v("hp", hp);
        v("lvl", lvl);
        v("ability", ability);
    }
};

struct Shield {
    int32_t def = 0;
    float block_change = 0;
    int32_t lvl = 0;
    std::vector<Ability> ability;

    template <class V>
    void Fields(V& v) {
        v("def", def);
        v("block_change", block_change);
        v("lvl", lvl);
        v("ability", ability);
    }
};

struct Trinket {
    int32_t lvl = 0;
    std::vector<Ability> ability;

    template <class V>
    void Fields(V& v) {
        v("lvl", lvl);
        v("ability", ability);
    }
};
