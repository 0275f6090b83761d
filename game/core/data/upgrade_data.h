// Records of what the player buys: hero skills and gear, level by level, and timed boosts.
// Field names are the keys of the content files; skills and gear share one record whose id and
// steps go by a different key in each file.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/data/content_problem.h"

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

    // A price below 0 would pay the buyer.
    ContentProblem Problem() const {
        if (price < 0) return {"price", "must not be below 0"};
        return {};
    }
};

// What a skill record and a gear record name their id and their steps in the content files.
struct SkillKeys {
    static constexpr const char* id = "ability_id";
    static constexpr const char* steps = "skill_detail";
};
struct GearKeys {
    static constexpr const char* id = "gear_id";
    static constexpr const char* steps = "gear_detail";
};

// A skill or a gear: the same record under the keys of its file.
template <class Keys>
struct UpgradeData {
    using detail = UpgradeStep;

    int32_t id = 0;  // the ability id of a skill, the gear id of a gear
    int32_t level_unlock = 0;
    std::vector<detail> steps;  // element k describes level k + 1

    bool IsMaxLevel(int32_t level) const {
        return int64_t{level} - 1 >= static_cast<int64_t>(steps.size());
    }

    // Step `level - 1`, clamped into the list; a level below 1 reads the first step.
    detail StepOfLevel(int32_t level) const {
        if (steps.empty()) return detail{};
        const int64_t last = static_cast<int64_t>(steps.size()) - 1;
        return steps[static_cast<size_t>(std::clamp<int64_t>(int64_t{level} - 1, 0, last))];
    }

    template <class V>
    void Fields(V& v) {
        v(Keys::id, id);
        v("level_unlock", level_unlock);
        v(Keys::steps, steps);
    }

    ContentProblem Problem() const {
        for (std::size_t k = 0; k < steps.size(); ++k) {
            if (ContentProblem problem = steps[k].Problem()) {
                problem.field =
                    std::string(Keys::steps) + "[" + std::to_string(k) + "]." + problem.field;
                return problem;
            }
        }
        return {};
    }
};

using Skill = UpgradeData<SkillKeys>;
using Gear = UpgradeData<GearKeys>;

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

    ContentProblem Problem() const {
        if (price < 0) return {"price", "must not be below 0"};
        return {};
    }
};
