// Records of what the player buys: hero skills and gear, level by level, and timed boosts.
// Field names are the keys of the content files.
#pragma once

#include <cstdint>
#include <vector>

// One purchasable level of a skill or gear: its value once owned and its price.
struct UpgradeStep {
    float value = 0;
    int32_t currency_id = 0;
    int32_t price = 0;

    template <class V>
    void Fields(V& v) {
        v("value", value);
        v("currency_id", currency_id);
        v("price", price);
    }
};

struct Skill {
    using detail = UpgradeStep;

    int32_t ability_id = 0;
    int32_t level_unlock = 0;
    std::vector<detail> skill_detail;  // element k describes level k + 1

    bool IsMaxLevel(int32_t level) const {
        return int64_t{level} - 1 >= static_cast<int64_t>(skill_detail.size());
    }

    template <class V>
    void Fields(V& v) {
        v("ability_id", ability_id);
        v("level_unlock", level_unlock);
        v("skill_detail", skill_detail);
    }
};

struct Gear {
    using detail = UpgradeStep;

    int32_t gear_id = 0;
    int32_t level_unlock = 0;
    std::vector<detail> gear_detail;  // element k describes level k + 1

    bool IsMaxLevel(int32_t level) const {
        return int64_t{level} - 1 >= static_cast<int64_t>(gear_detail.size());
    }

    template <class V>
    void Fields(V& v) {
        v("gear_id", gear_id);
        v("level_unlock", level_unlock);
        v("gear_detail", gear_detail);
    }
};

struct BoostData {
    int32_t id = 0;
    float value = 0;
    int32_t time_remain = 0;     // seconds it runs once bought
    int32_t time_available = 0;  // seconds of rest before it can be bought again
    int32_t currency_id = 0;
    int32_t price = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("value", value);
        v("time_remain", time_remain);
        v("time_available", time_available);
        v("currency_id", currency_id);
        v("price", price);
    }
};
